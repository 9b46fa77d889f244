/*
 * Spins the wheel through the panel and compares the slot under the flapper with what is paid,
 * counted and reported. The stored level and spin count decide what a launch does: at level 4 with
 * no spins the first one starts by itself, and later ones go through an advertisement. One plain
 * test checks how weights become winning rolls without starting the game.
 */
#include "panels/wheel/wheel_of_fortune.h"
#include "panels/wheel/wheel_parts.h"
#include "support/reward_test.h"

namespace {

class WheelTest : public RewardTest {
 protected:
  static constexpr double kSpin = 5;

  void LaunchAtLevel(int level, int spins) {
    SkipIntroductions();
    setup.prefs["Level"] = level;
    setup.prefs["spin_count"] = spins;
    Launch();
  }

  /// What the slot below the flapper reads.
  static std::string TopSlot() {
    const auto slots = engine::FindComponents<WheelSlot>();
    // The slot whose icon is highest in the world is the one on top. At least one slot must exist,
    // since the result is dereferenced unchecked.
    return (*std::ranges::max_element(slots, {},
                                      [](const auto& slot) { return slot->icon->Transform().Position().y; }))
        ->textMesh->text;
  }
};

TEST(WheelDataTest, EachSlotWinsExactlyItsWeightsShare) {
  const std::vector weights{0, 10, 1, 0, 7};
  WheelData data;
  for (const int weight : weights) data.wheelSlots.push_back({.chance = weight});
  data.Change();
  std::vector wins(weights.size(), 0);
  // Each roll from 0 to 17 is tried once, as the weights add up to 18. A slot's wins must
  // therefore equal its weight, and a weight of 0 never wins.
  for (int roll = 0; roll < data.totalChance; ++roll) ++wins[data.SlotForRoll(roll)];
  EXPECT_EQ(wins, weights);
  EXPECT_EQ(data.wheelSlots[1].chanceString, "10/18");
}

TEST_F(WheelTest, TheFirstSpinStartsByItselfAtLevelFourAndCannotBeDisturbed) {
  LaunchAtLevel(3, 0);
  Wait(1);
  EXPECT_FALSE(IsVisible("Wheel"));
  EXPECT_FALSE(IsPaused());

  LaunchAtLevel(4, 0);
  Until("Disc");
  const int money = PrefManager::GetMoney();
  // Checking frame by frame catches even a brief moment in which the spin could be closed or
  // started twice; the limit of 60 keeps a spin that never ends from hanging the test.
  while (!IsVisible("AdSpin") && Elapsed() < 60) {
    ASSERT_FALSE(CanPress("WheelPanel/Panel/Corner/Close") || CanPress("FreeSpin"));
    Frame();
  }
  Wait(kFlight);
  EXPECT_EQ(TopSlot(), "500");
  EXPECT_EQ(PrefManager::GetMoney(), money + 500);
  EXPECT_EQ(PrefManager::AllTimeSpinCount(), 1);
  EXPECT_EQ(The<WheelOfFortune>().indicator->LocalEulerAngles().z, 0);
  // The prize has been paid, but the panel is still open and holds the pause until it is closed.
  EXPECT_TRUE(IsPaused());
  Tap("Close");
  EXPECT_FALSE(IsPaused());
}

TEST_F(WheelTest, APrizeIsPaidOnceWhenTheGameIsQuitInMidSpin) {
  LaunchAtLevel(4, 0);
  const int money = PrefManager::GetMoney();
  // A spin lasts kSpin, 5 seconds, so the relaunch falls in the middle of it.
  Wait(2);
  // The first relaunch must show the 500 as paid, and the second must not add them again.
  for (int launch = 0; launch < 2; ++launch) {
    Launch();
    Wait(1);
    EXPECT_EQ(PrefManager::GetMoney(), money + 500);
    EXPECT_FALSE(IsVisible("Disc"));
  }
}

TEST_F(WheelTest, TheFreeSpinComesOnceWhereverTheClockIsPut) {
  using std::chrono::days;
  LaunchAtLevel(4, 0);
  Until("AdSpin", 30);
  Wait(kFlight);
  Tap("Close");
  // The clock goes back a year and then ahead by two, so neither an earlier nor a later date may
  // bring the free spin back.
  for (const days move : {days(-365), days(730)}) {
    MoveClock(move);
    Launch();
    Wait(2);
    EXPECT_FALSE(IsVisible("Disc"));
    Open("Wheel");
    EXPECT_TRUE(IsVisible("AdSpin"));
    EXPECT_FALSE(IsVisible("FreeSpin"));
    Tap("Close");
  }
  EXPECT_EQ(PrefManager::AllTimeSpinCount(), 1);
}

TEST_F(WheelTest, FurtherSpinsCostAWholeAdvertisementAndNoTicket) {
  LaunchAtLevel(4, 1);
  PrefManager::SetAdvertisementTicket(1);
  Open("Wheel");
  // One spin is already counted, so the second entry is the one due: a ticket prize.
  The<WheelOfFortune>().designatedOrderPrizes = {WheelSlotType::Money1, WheelSlotType::Ticket2};
  AwaitFirstAdvertisement();
  Tap("AdSpin");
  SkipAdvertisement();
  // A skipped advertisement earns no spin, so the count stays at 1.
  EXPECT_EQ(PrefManager::AllTimeSpinCount(), 1);

  Tap("AdSpin");
  WatchAdvertisement();
  Wait(kSpin + kFlight);
  // The player held one ticket beforehand. Had the spin taken it, this difference would be one too
  // small and would not match the slot's text.
  const int won = PrefManager::AdvertisementTicket() - 1;
  EXPECT_EQ(TopSlot(), "x" + std::to_string(won));
  EXPECT_EQ(Sent("spin_ticket_won_" + std::to_string(won)), 1);
  EXPECT_TRUE(IsPaused());
}

TEST_F(WheelTest, TheFlapperTicksUntilThePrizeIsReached) {
  LaunchAtLevel(4, 0);
  int ticks = 0;
  ActionManager::PlayAudio.Add(The<WheelOfFortune>(), [&](SoundType sound, auto&&...) {
    ticks += sound == SoundType::SpinTick;
    return engine::Ref<engine::AudioSource>();
  });
  Until("AdSpin");
  const auto& slots = The<WheelOfFortune>().wheelData->wheelSlots;
  const auto prize = std::ranges::find(slots, The<WheelOfFortune>().designatedOrderPrizes.at(0),
                                       &WheelSlotInfo::wheelSlotType);
  // The count depends on where the prize sits: at index 3 it takes 83 ticks.
  EXPECT_EQ(ticks, 80 + (prize - slots.begin()));
}

}  // namespace
