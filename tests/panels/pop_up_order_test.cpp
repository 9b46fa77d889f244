#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "gameplay/buildings/building_controller.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "playtest/auto_player.h"
#include "support/panel_buttons.h"
#include "support/reward_test.h"

namespace {

/// Two fingers, a timer or a falling building can bring up any pop-up while another one opens.
class PopUpOrderTest : public RewardTest, public testing::WithParamInterface<std::string> {
 protected:
  PopUpOrderTest() {
    setup.prefs["Level"] = 4;
    setup.remoteKeys = {
        {"level_difficulty_funnel", "100000,1_100000,1_100000,1_100000,1"}};  // Nothing falls.
  }

  /// Whatever covers its button.
  static void BringUp(const std::string& popUp) {
    if (popUp == "Offer") {
      ActionManager::ActivateRWOfferPanel(OfferType::Income, {});
    } else if (popUp == "FirstCard") {
      PrefManager::SetIsCardPanelActive(false);
      ActionManager::OpenCardPanel(The<BuildingController>(), UnfinishedCard());
    } else {
      Find<engine::Button>(popUp).clicked();
    }
  }

  /// Answers what is on top, as a player would, until the game goes on.
  void FindTheWayOut() {
    for (int attempt = 0; attempt < 40 && IsPaused(); ++attempt) {
      Wait(0.4);
      for (const char* button : {"AdSkip", "Close", "NoThanks", "Accept", "Continue", "TutorialWindow"}) {
        if (!CanPress(button)) continue;
        Tap(button);
        break;
      }
    }
  }

 private:
  static std::shared_ptr<InventoryElementScriptable> UnfinishedCard() {
    for (const auto& kind : engine::kEnumMembers<InventoryElementType>) {
      const auto card = ActionManager::GetInventoryElementScriptable(kind.value);
      if (card && !card->IsReachedToMax()) return card;
    }
    return nullptr;
  }
};

/// Every pop-up that covers a menu button, and the two that the game brings up by itself.
const std::vector<std::string>& PopUps() {
  static const std::vector<std::string> popUps = [] {
    std::vector<std::string> names = PanelButtonsOfANewScene();
    names.insert(names.end(), {"Offer", "FirstCard"});
    return names;
  }();
  return popUps;
}

TEST_P(PopUpOrderTest, AFingerGetsOutOfItAndAnyOtherAndNothingStaysHeld) {
  StartRun();
  const auto& counters = Find<engine::Canvas>("Counters");
  const int counterOrder = counters.sortingOrder;
  int offerHolds = 0;
  ActionManager::ControlOfferActivatorStatus.Add(counters, [&](bool hold) { offerHolds += hold ? 1 : -1; });

  for (const std::string& second : PopUps()) {
    SCOPED_TRACE(second);
    BringUp(GetParam());
    ASSERT_TRUE(IsPaused());
    Wait(0.1);
    BringUp(second);
    FindTheWayOut();
    ASSERT_FALSE(IsPaused()) << testing::PrintToString(VisibleTexts());
    EXPECT_TRUE(CanPressSoon("Settings"));
    EXPECT_EQ(offerHolds, 0);
    EXPECT_EQ(counters.sortingOrder, counterOrder);
  }
}

TEST_P(PopUpOrderTest, AWinBehindItLeadsToTheNextLevel) {
  StartRun();
  ActionManager::GameEnd(true);
  BringUp(GetParam());
  Until("WinPanel");
  playtest::AutoPlayer(*this).PlayLevel();
  Wait(0.5);
  EXPECT_EQ(PrefManager::GetLevel(), 5);
  EXPECT_FALSE(IsPaused());
  EXPECT_TRUE(CanPressSoon("Play"));
}

// A panel that is lost from the scene, or that the search no longer knows, would drop out of the list unseen.
// New ones are found without being told.
TEST(PopUpsTest, IncludeEveryPanelThatTheGameHas) {
  EXPECT_THAT(PopUps(), testing::IsSupersetOf({"Shop", "Wheel", "Deals", "Achievements", "Inventory",
                                               "Settings", "Offer", "FirstCard"}));
}

INSTANTIATE_TEST_SUITE_P(, PopUpOrderTest, testing::ValuesIn(PopUps()),
                         [](const auto& info) { return info.param; });

}  // namespace
