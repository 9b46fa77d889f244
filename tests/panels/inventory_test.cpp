/*
 * Drops cards into a running game and follows them from the reveal or the flight to the granted
 * level, the multipliers and the inventory list. Drop hands a card to the card panel, the grant
 * comes some time later, and Card reads the level back. The tests start the game themselves, since
 * saved values and remote keys have to be in the setup before that, and a second start checks what
 * was saved.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "panels/inventory/inventory_element.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "panels/inventory/inventory_panel_controller.h"
#include "playtest/auto_player.h"
#include "support/game_test.h"

namespace {

using Kind = InventoryElementType;

class InventoryTest : public GameTest {
 protected:
  InventoryTest() {
    SkipIntroductions();
    setup.remoteKeys.emplace_back("default_card_drop_rate", "0");
  }

  // Needs a kind that has a card, as the result is dereferenced unchecked; the test of all kinds
  // asserts this first.
  static InventoryElementScriptable& Card(Kind kind) {
    return *ActionManager::GetInventoryElementScriptable(kind);
  }

  static void Drop(Kind kind) {
    ActionManager::OpenCardPanel(The<BuildingController>(),
                                 ActionManager::GetInventoryElementScriptable(kind));
  }
};

TEST_F(InventoryTest, RevealsTheFirstCardAndQueuesThoseThatDropMeanwhile) {
  setup.prefs["CardPanelActive"] = 0;
  Launch();
  Until([] { return CanPress("Play"); });
  Tap("Play");
  EXPECT_FALSE(IsVisible("Inventory"));
  // The button is hidden until there is a card, and as the last sibling it leaves no gap between
  // the others.
  const engine::Transform& button = Find("Inventory").Transform();
  EXPECT_EQ(button.SiblingIndex(), button.Parent()->ChildCount() - 1) << "it would leave a hole";

  Drop(Kind::Damage);
  // Arrives while the first is being revealed, so it waits and is granted later without a reveal
  // of its own.
  Drop(Kind::Income);
  Until([] { return CanPress("Continue"); });
  EXPECT_EQ(TextOf("Card/Face/Name"), Card(Kind::Damage).Title());
  Tap("Continue");
  Until([] { return CanPress("TutorialWindow"); });
  EXPECT_EQ(Card(Kind::Damage).GetLevel(), 1);
  EXPECT_EQ(engine::time::Scale(), 0);

  Tap("TutorialWindow");
  Wait(3);
  EXPECT_TRUE(IsVisible("Welcome"));
  EXPECT_EQ(TextOf("IncomeCard"), "Lv. 1");
  EXPECT_EQ(engine::time::Scale(), 0);
  Tap("Close");
  EXPECT_EQ(engine::time::Scale(), 1);
  Tap("Inventory");
  Wait(0.5);
  EXPECT_FALSE(IsVisible("Welcome"));
}

TEST_F(InventoryTest, AFirstCardFromTheLastPiecesDoesNotHoldUpTheWin) {
  setup.prefs["CardPanelActive"] = 0;
  Launch();
  Until([] { return CanPress("Play"); });
  Tap("Play");
  Drop(Kind::Damage);
  // The win comes in the same moment as the card, so the player has to get through both.
  ActionManager::GameEnd(true);
  playtest::AutoPlayer(*this).PlayLevel();
  EXPECT_EQ(Card(Kind::Damage).GetLevel(), 1);
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(InventoryTest, LaterCardsFlyWithoutAPauseAndReplaceTheirGifts) {
  StartRun();
  Drop(Kind::Damage);
  Drop(Kind::Damage);
  Wait(0.7);
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_FALSE(playtest::TouchPoint(Find("CardPanel"))) << "it would swallow taps";
  Until([] { return Card(Kind::Damage).GetLevel() == 2; });
  // The gift of level 2 takes the place of level 1's: gifts of 0.1 and 0.2, say, would make 1.2
  // and not 1.3.
  const float boosted = 1 + Card(Kind::Damage).GiftInfo(2)[0].value;
  EXPECT_FLOAT_EQ(ActionManager::DamageMultiplier(), boosted);

  // A fresh start must restore the multiplier from the saved level, once.
  StartRun();
  EXPECT_EQ(Card(Kind::Damage).GetLevel(), 2);
  EXPECT_FLOAT_EQ(ActionManager::DamageMultiplier(), boosted);
}

TEST_F(InventoryTest, KeepsACardThatIsUnderWayAtAQuitOrANewLevel) {
  StartRun();
  Drop(Kind::Speed);
  Drop(Kind::FireRate);
  Wait(0.5);
  StartRun();
  // Exactly 1: a card cut off on its way is neither lost nor granted twice.
  EXPECT_EQ(Card(Kind::Speed).GetLevel(), 1);
  EXPECT_EQ(Card(Kind::FireRate).GetLevel(), 1);

  Drop(Kind::Speed);
  GameManager::Instance().NextLevel();
  Wait(0.5);
  EXPECT_EQ(Card(Kind::Speed).GetLevel(), 2);
  EXPECT_EQ(Card(Kind::FireRate).GetLevel(), 1);
}

TEST_F(InventoryTest, EveryKindHasLevelsAndStopsAtItsHighest) {
  StartRun();
  for (const auto& kind : engine::kEnumMembers<Kind>) {
    if (kind.value == Kind::None) continue;
    ASSERT_TRUE(ActionManager::GetInventoryElementScriptable(kind.value)) << kind.name;
    const int levels = static_cast<int>(Card(kind.value).inventoryElementLevels.size());
    EXPECT_GE(levels, 5) << kind.name;
    // Adds levels to those owned. After going to the top, one more level and a dropped card must
    // both change nothing: a card with 5 levels stays at 5.
    ActionManager::UpdateInventoryData(kind.value, levels);
    ActionManager::UpdateInventoryData(kind.value, 1);
    Drop(kind.value);
    EXPECT_FALSE(Find("CardPanel").ActiveSelf());
    EXPECT_EQ(Card(kind.value).GetLevel(), levels) << kind.name;
  }
}

TEST_F(InventoryTest, TheDropRateCardAlsoPaysSinceEveryBuildingDropsACardAnyway) {
  StartRun();
  ActionManager::UpdateInventoryData(Kind::CardDropRate, 1);
  const float bonus = ActionManager::IncomeMultiplier() - 1;
  EXPECT_GT(bonus, 0);
  ActionManager::UpdateInventoryData(Kind::CardDropRate, 1);
  // The bonus grows evenly: if one level gives 1.05, two give 1.1.
  EXPECT_NEAR(ActionManager::IncomeMultiplier(), 1 + 2 * bonus, 1e-4f);
}

TEST_F(InventoryTest, ListsTheFunnelInOrderAndExplainsOwnedCards) {
  setup.remoteKeys.emplace_back("inventory_funnel", "Income,None,Damage");
  StartRun();
  ActionManager::UpdateInventoryData(Kind::Damage, 1);
  Tap("Inventory");
  Wait(0.5);
  // None is left out of the list, so three names make two cards.
  EXPECT_EQ(engine::FindComponents<InventoryElement>().size(), 2u);
  EXPECT_LT(Find("IncomeCard").Transform().Position().x, Find("DamageCard").Transform().Position().x);

  const auto explained = [] {
    return std::ranges::count(VisibleTexts(), Card(Kind::Damage).Description(1)) == 1;
  };
  for (const char* closer : {"IncomeCard", "Close"}) {
    Tap("DamageCard");
    Wait(0.4);
    EXPECT_TRUE(explained());
    Tap(closer);
    EXPECT_FALSE(explained()) << closer;
  }
}

TEST_F(InventoryTest, ABalloonStaysOnTheListOfCardsInEveryRow) {
  StartRun();
  for (const Kind kind : {Kind::Damage, Kind::CardDropRate, Kind::DropBomb}) {
    ActionManager::UpdateInventoryData(kind, 1);
  }
  Tap("Inventory");
  Wait(0.5);
  const auto& list = The<InventoryPanelController>().contentTR->RectTransform();
  const engine::Rect cards = engine::ui::ScreenRect(list);
  for (const char* card : {"DamageCard", "CardDropRateCard", "DropBombCard"}) {
    Tap(card);
    Wait(0.4);
    const engine::Rect balloon = engine::ui::ScreenRect(Find("SpeechBalloon").RectTransform());
    EXPECT_LE(balloon.Max().y, cards.Max().y + 1) << card << " would cover the title";
    EXPECT_GE(balloon.Min().y, cards.Min().y - 1) << card << " would cover the help line";
  }
}

TEST_F(InventoryTest, TheEndOfARunDuringTheInventoryLessonReleasesItsPause) {
  StartRun();
  // StartRun begins with the introduction done, so it is brought back here to make the next card
  // start the lesson.
  PrefManager::SetIsCardPanelActive(false);
  Drop(Kind::Damage);
  Until([] { return CanPress("Continue"); });
  Tap("Continue");
  Until([] { return CanPress("TutorialWindow"); });
  // The lesson's window still holds the pause, and the time scale is read with no wait in between.
  ActionManager::GameEnd(true);
  EXPECT_EQ(engine::time::Scale(), 1);
}

TEST_F(InventoryTest, ASavedLevelBeyondTheCardsLastGrantsTheLast) {
  StartRun();
  // A copy, so that it outlives the game that the second start replaces.
  const auto levels = Card(Kind::Damage).inventoryElementLevels;
  // With 5 levels this asks for 8, and the multiplier must be that of the fifth.
  ActionManager::UpdateInventoryData(Kind::Damage, static_cast<int>(levels.size()) + 3);
  StartRun();
  EXPECT_FLOAT_EQ(ActionManager::DamageMultiplier(), 1 + levels.back().giftData[0].value);
}

}  // namespace
