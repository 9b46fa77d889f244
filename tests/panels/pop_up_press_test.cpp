#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "support/game_test.h"

namespace {

using engine::TouchPhase;

/// Presses that a finger makes at once, without waiting for what it lands on to settle.
class PopUpPressTest : public GameTest, public engine::Tracked {
 protected:
  PopUpPressTest() {
    SkipIntroductions();
    // An offer that is paid for, so that the pop-up can be declined.
    setup.remoteKeys.emplace_back("rw_offer_data", "Income_45_1.5_2_0");
  }

  void Launch() {
    GameTest::Launch();
    ActionManager::ShowRewardedAd.Add(this, [this](auto, auto, bool) { ++accepted; });
  }

  void Finger(TouchPhase phase, engine::Vec2 pixel, int finger = 0) {
    Send(engine::TouchEvent{finger, phase, pixel});
  }

  void QuickTap(engine::Vec2 pixel) {
    Finger(TouchPhase::Began, pixel);
    Finger(TouchPhase::Ended, pixel);
  }

  static void OpenPopUp() { ActionManager::ActivateRWOfferPanel(OfferType::Income, {}); }
  static engine::Vec2 PixelOf(std::string_view name) { return *playtest::TouchPoint(Find(name)); }

  int accepted = 0;  ///< Presses of the pop-up's Accept.
};

TEST_F(PopUpPressTest, ANewPopUpTakesNoPressForHalfASecondWhileTheHudAnswersAtOnce) {
  Launch();
  QuickTap(PixelOf("Settings"));
  EXPECT_TRUE(IsVisible("SettingsPanel/Panel")) << "the gear never appears under a finger";
  Tap("SettingsPanel/Panel/Close");

  OpenPopUp();
  Wait(0.4);  // Grown to its size, and no longer locked by its own pop-in.
  const engine::Vec2 accept = PixelOf("Accept");
  EXPECT_FALSE(CanPress("Accept"));
  QuickTap(accept);
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(IsVisible("Accept")) << "the press was swallowed, not passed on";

  Wait(0.1);
  EXPECT_TRUE(CanPress("Accept"));
  QuickTap(accept);
  EXPECT_EQ(accepted, 1);
}

TEST_F(PopUpPressTest, APressThatBeganBeforeThePopUpWasShownNeverActivatesIt) {
  constexpr double kUntilDeclinable = 2.5;
  Launch();
  OpenPopUp();
  Wait(kUntilDeclinable);
  const engine::Vec2 accept = PixelOf("Accept");
  Tap("NoThanks");

  // A finger on the town when the pop-up opens under it.
  Finger(TouchPhase::Began, accept);
  OpenPopUp();
  Wait(kUntilDeclinable);
  Finger(TouchPhase::Ended, accept);
  EXPECT_EQ(accepted, 0);

  // A finger on Accept while a second one declines, and the pop-up opens again under the first.
  Finger(TouchPhase::Began, accept);
  Finger(TouchPhase::Began, PixelOf("NoThanks"), 1);
  Finger(TouchPhase::Ended, PixelOf("NoThanks"), 1);
  EXPECT_FALSE(IsVisible("Accept"));
  OpenPopUp();
  Wait(1);
  Finger(TouchPhase::Ended, accept);
  EXPECT_EQ(accepted, 0) << "the same button, shown again under the finger";

  QuickTap(accept);
  EXPECT_EQ(accepted, 1);
}

TEST_F(PopUpPressTest, TheCardRevealsContinueTakesNoPressUntilItHasSettled) {
  Launch();
  StartRun();
  PrefManager::SetIsCardPanelActive(false);
  ActionManager::OpenCardPanel(The<BuildingController>(),
                               ActionManager::GetInventoryElementScriptable(InventoryElementType::Damage));
  Until([] { return IsVisible("CardPanel/Continue"); });
  const engine::Vec2 next = PixelOf("CardPanel/Continue");
  QuickTap(next);
  EXPECT_TRUE(IsVisible("CardPanel/Continue")) << "a tap meant for the town went through";
  Wait(0.6);
  QuickTap(next);
  EXPECT_FALSE(IsVisible("CardPanel/Continue"));
}

using TutorialPressTest = GameTest;

TEST_F(TutorialPressTest, AStepsWindowTakesNoPressUntilItHasSettled) {
  Launch();
  Until("Claim");
  Tap("Claim");
  Until("Play");
  Tap("Play");
  Until([] { return IsVisible("TutorialWindow"); });
  EXPECT_FALSE(CanPress("TutorialWindow"));
  Wait(0.6);
  EXPECT_TRUE(CanPress("TutorialWindow"));
}

}  // namespace
