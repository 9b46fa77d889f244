/*
 * Plays a run with the row of upgrade buttons and checks what a press costs, what it gives and
 * what the button then shows. Presses come either as taps on the screen, which must be paid for
 * with money, a ticket or an advertisement, or through `ClickIncrementButton`, which is free.
 * Results are read from the train, the preferences, the visible texts and the analytics file.
 * `StartQuietRun` holds the money still, so sums can be compared exactly.
 */
#include "gameplay/upgrades/increment_button.h"

#include <fstream>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/pref_manager.h"
#include "support/train_test.h"

namespace {

using engine::Owner;
using enum IncrementButtonType;
using PrefManager::GetIncrementButtonLevel;

class IncrementButtonTest : public TrainTest {
 protected:
  static IncrementButton& ButtonOf(IncrementButtonType type) {
    return *ActionManager::GetIncrementButton(type);
  }
  static bool IsGrey(IncrementButtonType type) { return ButtonOf(type).buttonImages.front()->IsGrey(); }

  /// A run in which no gun earns money.
  void StartQuietRun(int money) {
    StartRun();
    // With no piece to aim at, the guns do not fire and so earn nothing.
    ActionManager::GetShatter.Set(Owner::Nobody(), [](engine::Vec3) { return engine::Ref<Shatter>(); });
    Wait(1);
    // Set after the wait, so that anything earned in the first second is overwritten.
    PrefManager::SetMoney(money);
    PrefManager::SetAdvertisementTicket(0);
  }

  // Finds any part of the log, so a prefix such as "inc_btn" stands for every event that contains
  // it.
  bool WasReported(const std::string& event) const {
    std::ifstream file(DataFolder() / "analytics.jsonl");
    return std::string(std::istreambuf_iterator<char>(file), {}).find(event) != std::string::npos;
  }
};

TEST_F(IncrementButtonTest, TheRowAppearsWithTheRunInTheFunnelsOrder) {
  // Merge is not in this list, so its button must stay hidden, and Income must stand to the left
  // of AddWagon.
  setup.remoteKeys = {{"increment_btn_funnel", "Income_1,AddWagon_2"}};
  SkipIntroductions();
  Launch();
  Until([] { return CanPress("Play"); });
  EXPECT_FALSE(IsVisible("AddWagon"));
  Tap("Play");
  Until([] { return CanPress("AddWagon"); });
  // Pressed while the button is still growing: the press effect must not freeze it at a size in
  // between.
  ActionManager::ClickIncrementButton(AddWagon);
  Wait(1);
  EXPECT_EQ(ButtonOf(AddWagon).Transform().LocalScale(), engine::Vec3(1)) << "pressed while it popped in";
  EXPECT_LT(ButtonOf(Income).Transform().Position().x, ButtonOf(AddWagon).Transform().Position().x);
  EXPECT_FALSE(IsVisible("UpgradeRow/Merge"));
}

TEST_F(IncrementButtonTest, MoneyBuysAndMergesWagons) {
  StartQuietRun(10000);
  EXPECT_TRUE(IsGrey(Merge));
  // A grey button takes the tap but no money.
  Tap("Merge");
  EXPECT_EQ(PrefManager::GetMoney(), 10000);

  // Kept from before the tap, because the purchase raises the price.
  const int price = ButtonOf(AddWagon).Price();
  Tap("AddWagon");
  EXPECT_EQ(WagonLevels(), (Levels{0, 0}));
  EXPECT_EQ(PrefManager::GetMoney(), 10000 - price);
  EXPECT_GT(ButtonOf(AddWagon).Price(), price);
  EXPECT_EQ(TextOf("AddWagon/Face/Plate/Price"), std::to_string(ButtonOf(AddWagon).Price()));
  EXPECT_TRUE(WasReported("inc_btn_addwagon_currency"));
  EXPECT_FALSE(IsGrey(Merge));

  Tap("Merge");
  EXPECT_EQ(WagonLevels(), Levels{1});
  EXPECT_TRUE(IsGrey(Merge));
}

TEST_F(IncrementButtonTest, ADiscountLowersTheChargeButNeverPays) {
  StartQuietRun(0);
  // At a price of 100, a rate of 0.25 charges 75. A rate of 1.5 would come to -50 and hand out
  // money, so the charge has to stop at 0.
  for (const float rate : {0.25f, 1.5f}) {
    ActionManager::DiscountRate.Set(Owner::Nobody(), [rate] { return rate; });
    const int price = ButtonOf(Speed).Price();
    PrefManager::SetMoney(price);
    Tap("Speed");
    EXPECT_EQ(price - PrefManager::GetMoney(), rate < 1 ? price * 3 / 4 : 0);
  }
  EXPECT_EQ(GetIncrementButtonLevel(Speed), 2);
}

TEST_F(IncrementButtonTest, WithoutMoneyOnlyAFinishedAdvertisementPays) {
  StartQuietRun(0);
  const int price = ButtonOf(AddWagon).Price();
  // Exactly the price is enough. One coin less switches the badge to the advertisement, and a
  // ticket then takes the place of that.
  PrefManager::SetMoney(price);
  EXPECT_TRUE(IsVisible("AddWagon/Face/Plate/MoneyBadge"));
  PrefManager::SetMoney(price - 1);
  EXPECT_TRUE(IsVisible("AddWagon/Face/AdBadge"));
  PrefManager::SetAdvertisementTicket(1);
  EXPECT_TRUE(IsVisible("AddWagon/Face/TicketBadge"));
  EXPECT_FALSE(IsVisible("AddWagon/Face/AdBadge"));

  // Success comes last, as the check at the top of the loop needs the train still unchanged after
  // a failed and a skipped advertisement.
  for (const auto result :
       {RewardedAdResult::Failed, RewardedAdResult::Skipped, RewardedAdResult::Succeeded}) {
    EXPECT_EQ(WagonLevels(), Levels{0});
    // Answers at once instead of showing anything, and reports a ticket as the means of payment if
    // the button asked to use one.
    ActionManager::ShowRewardedAd.Set(Owner::Nobody(), [result](auto, auto onComplete, bool useTicket) {
      onComplete(result, useTicket ? ActivationFieldType::Ticket : ActivationFieldType::RW);
    });
    Tap("AddWagon");
  }
  EXPECT_EQ(WagonLevels(), (Levels{0, 0}));
  EXPECT_EQ(PrefManager::GetMoney(), price - 1);
  EXPECT_TRUE(WasReported("inc_btn_addwagon_ticket"));
}

TEST_F(IncrementButtonTest, AFreePressRaisesOnlyItsOwnButton) {
  StartQuietRun(7);
  ActionManager::ClickIncrementButton(AddWagon);
  EXPECT_EQ(WagonLevels(), (Levels{0, 0}));
  EXPECT_EQ(GetIncrementButtonLevel(AddWagon), 2);
  EXPECT_EQ(GetIncrementButtonLevel(Income), 0);
  EXPECT_EQ(PrefManager::GetMoney(), 7);
  // A free press is not a sale, so no event of these buttons may be in the log.
  EXPECT_FALSE(WasReported("inc_btn"));
}

TEST_F(IncrementButtonTest, AFullTrainOrASpentFunnelSellsNoWagon) {
  setup.remoteKeys = {{"max_wagon_count", "2"}, {"add_wagon_level_funnel", "1.2_3.1"}};
  StartQuietRun(10000);
  Tap("AddWagon");
  // Refused: the first tap has already filled the train to its cap of two.
  Tap("AddWagon");
  EXPECT_EQ(WagonLevels(), (Levels{0, 0}));
  EXPECT_EQ(TextOf("AddWagon/Face/Level"), "Lv. MAX");
  EXPECT_TRUE(IsGrey(AddWagon));

  Tap("Merge");
  EXPECT_EQ(TextOf("AddWagon/Face/Level"), "Lv. 1\n2/2");
  EXPECT_FALSE(IsGrey(AddWagon));

  ActionManager::HasExtraWagon.Set(Owner::Nobody(), [] { return true; });
  // The merge left one wagon, so there is room for one more. The bonus makes it three, although
  // the cap is two.
  Tap("AddWagon");
  EXPECT_EQ(WagonLevels(), (Levels{1, 2, 2})) << "one bonus wagon, even past the cap";
  EXPECT_EQ(TextOf("BonusText"), "EXTRA WAGON!");
  const engine::Rect words = engine::ui::ScreenRect(Find("BonusText").RectTransform());
  EXPECT_GE(words.x, 0) << "above the row's first button, it would run off the edge";
  EXPECT_LE(words.Max().x, static_cast<float>(screen.info.width));
  Wait(2.2);
  EXPECT_EQ(TextOf("BonusText"), "");

  ActionManager::HasExtraWagon.Set(Owner::Nobody(), [] { return false; });
  // After the next merge the train again has two wagons, which is the cap. Lifting it lets the
  // purchase through, and the "MAX" that follows then comes from the funnel.
  ActionManager::HasWagonCapacity.Set(Owner::Nobody(), [] { return true; });
  Tap("Merge");
  Tap("AddWagon");
  EXPECT_EQ(WagonLevels(), (Levels{1, 3, 5}));
  EXPECT_EQ(TextOf("AddWagon/Face/Level"), "Lv. MAX");
}

TEST_F(IncrementButtonTest, ListedButtonsAreSwitchedOneWayAndTheOthersTheOther) {
  StartQuietRun(10000);
  // Listed buttons get the given status and the others its opposite: AddWagon still sells, and
  // Speed only shows the message.
  ActionManager::ChangeIncrementButtonStatus(true, std::array{AddWagon});
  Tap("Speed");
  Tap("AddWagon");
  Wait(0.5);
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Button is deactive!"), 1);
  EXPECT_EQ(GetIncrementButtonLevel(Speed), 0);
  EXPECT_EQ(WagonLevels(), (Levels{0, 0}));

  // With an empty list nothing is reversed: AddWagon, though not listed, gets the `false` as it
  // is.
  ActionManager::ChangeIncrementButtonStatus(false, {});
  EXPECT_FALSE(ButtonOf(AddWagon).IsClickable());
  EXPECT_TRUE(ButtonOf(Merge).IsClickable()) << "it only asks the train";
}

TEST_F(IncrementButtonTest, OnlyAChangeOfVisibilityAnswersItsCallback) {
  StartQuietRun(10000);
  IncrementButton& button = ButtonOf(Speed);
  auto answers = std::make_shared<int>(0);
  const engine::Action<> count(Owner::Nobody(), [answers] { ++*answers; });
  // The button is already visible, so nothing changes and the callback stays silent.
  button.SetVisibilityStatus(true, 0, count);
  Wait(0.5);
  EXPECT_EQ(*answers, 0);

  button.SetVisibilityStatus(false, 0, count);
  EXPECT_EQ(*answers, 1) << "at once";
  EXPECT_FALSE(button.IsClickable());
  button.SetVisibilityStatus(false, 0, count);
  // Place 2 in the row delays the appearance: no answer after 0.05 seconds, but one within the
  // next half second. The repeated hiding before it adds none.
  button.SetVisibilityStatus(true, 2, count);
  Wait(0.05);
  EXPECT_EQ(*answers, 1) << "after its place's delay";
  Wait(0.5);
  EXPECT_EQ(*answers, 2);
  EXPECT_TRUE(button.IsClickable());
}

TEST_F(IncrementButtonTest, ASecondBonusRestartsTheText) {
  StartQuietRun(0);
  const engine::Text& text = Find<engine::Text>("BonusText");
  for (const double head : {0.3, 1.7}) {  // While the first one rises, and while it fades.
    ActionManager::BonusIncrementProcess(AddWagon);
    Wait(head);
    ActionManager::BonusIncrementProcess(Merge);
    // The check comes 1.7 or 3.1 seconds after the first bonus, when that text would be fading or
    // already gone. Full opacity and height show that the second bonus runs on its own time.
    Wait(1.4);
    EXPECT_EQ(text.text, "EXTRA LEVEL!");
    EXPECT_EQ(text.color.a, 1);
    EXPECT_NEAR(text.Transform().Position().y, ButtonOf(Merge).Transform().Position().y + 0.75f, 0.01f);
  }
}

}  // namespace
