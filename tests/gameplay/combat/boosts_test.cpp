/*
 * Checks how boosts combine and how the tap bar behaves. Gifts, offers and entitlements are raised
 * as ActionManager events, and the results are read back through its multipliers and chance rolls.
 * The bar is driven by taps on a point of the town; Fill() turns the tap amount, which runs from 0
 * to 2, into a share from 0 to 1. One tap adds 0.2 and the bar loses 0.1 a second, and the
 * expected fills follow from these two numbers.
 */
#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "firing_range.h"

namespace {

using BoostsTest = FiringRange;

TEST_F(BoostsTest, CardsOffersAndEntitlementsMultiply) {
  Open();
  Grant(InventoryElementType::Damage, 0.1f);
  ActionManager::OnInventoryGiftRemoved(std::array{InventoryGiftData{InventoryElementType::Damage, 0.1f}});
  Grant(InventoryElementType::Damage, 0.2f);
  Grant(InventoryElementType::None, 9);
  ActionManager::OnRWOfferActivated(OfferType::GoldenGun);
  ActionManager::OnRWOfferActivated(OfferType::DamageBoost);
  ActionManager::OnShopItemActivated(ShopItemType::DamageBoost);
  // The removed 0.1 and the None gift leave no trace: 1 + 0.2 = 1.2 from the card, times 8 from
  // the two offers and the entitlement together. Once the offers end, 1.2 x 2 = 2.4 remains.
  EXPECT_FLOAT_EQ(ActionManager::DamageMultiplier(), 9.6f);
  ActionManager::OnRWOfferCompleted(OfferType::GoldenGun);
  ActionManager::OnRWOfferCompleted(OfferType::DamageBoost);
  EXPECT_FLOAT_EQ(ActionManager::DamageMultiplier(), 2.4f);

  Grant(InventoryElementType::Income, 1);
  ActionManager::OnShopItemActivated(ShopItemType::IncomeBoost);
  // 1 + 1 = 2 from the card, times 1.75 from the entitlement.
  EXPECT_FLOAT_EQ(ActionManager::IncomeMultiplier(), 3.5f);
  Grant(InventoryElementType::FireRate, 0.25f);
  EXPECT_FLOAT_EQ(ActionManager::FireRateMultiplier(), 1.25f);
}

TEST_F(BoostsTest, EachChanceFollowsItsOwnCard) {
  using enum InventoryElementType;
  Open();
  const std::pair<InventoryElementType, engine::Delegate<bool()>&> chances[] = {
      {CriticalHitChance, ActionManager::IsCriticalHit},
      {ExplosiveAmmoRate, ActionManager::HasExplosiveAmmo},
      {PiercingRate, ActionManager::HasPiercing},
      {ExtraWagonChance, ActionManager::HasExtraWagon},
      {ExtraMergeLevelChance, ActionManager::HasExtraMergeLevel},
      {CardDropRate, ActionManager::HasCardDropChance},
      {DropBomb, ActionManager::HasDropBombChance}};
  for (const auto& [card, roll] : chances) {
    SCOPED_TRACE(engine::EnumName(card));
    const auto successes = [&roll = roll] {
      int count = 0;
      for (int i = 0; i < 1000; ++i) count += roll();
      return count;
    };
    // From the second pass on, earlier cards already stand at 100, so a 0 here shows that they do
    // not leak into this roll.
    EXPECT_EQ(successes(), 0);
    Grant(card, 25);
    // One standard deviation is sqrt(1000 x 0.25 x 0.75), about 14, so a margin of 60 leaves more
    // than four of them.
    EXPECT_NEAR(successes(), 250, 60);
    Grant(card, 75);
    EXPECT_EQ(successes(), 1000);
  }
}

class TapBarTest : public GameTest {
 protected:
  static constexpr engine::Vec2 kTown{270, 650};

  static float Fill() { return ActionManager::GetTapAmount() / 2; }
};

TEST_F(TapBarTest, TapsOnTheTownFillItAndItDrains) {
  StartRun();
  EXPECT_TRUE(IsVisible("TapBar"));
  EXPECT_EQ(Fill(), 0);
  Tap("Merge");
  Drag(kTown, kTown + engine::Vec2(200, 0), 0.3);
  Wait(0.2);
  // Neither a button press nor a drag counts as a tap on the town.
  EXPECT_EQ(Fill(), 0);

  float announced = 0;
  ActionManager::OnTapAmountChange.Add(engine::Owner::Nobody(), [&](float amount) { announced = amount; });
  Tap(kTown);
  EXPECT_NEAR(Fill(), 0.2f, 0.01f);
  for (int i = 0; i < 6; ++i) Tap(kTown);
  EXPECT_NEAR(ActionManager::FireRateMultiplier(), 2, 0.01f);
  Wait(3);
  // Seven taps would make 1.4, but the bar stops at 1, and 3 s of draining leave 0.7.
  EXPECT_NEAR(Fill(), 0.7f, 0.01f);
  EXPECT_NEAR(announced, 1.4f, 0.02f);
}

TEST_F(TapBarTest, TheOfferHoldsItFullForAWhileAndTheEntitlementForGood) {
  StartRun();
  Tap(kTown);
  ActionManager::OnRWOfferActivated(OfferType::AutoTap);
  Tap(kTown);
  Wait(1);
  EXPECT_EQ(Fill(), 1);
  ActionManager::OnRWOfferCompleted(OfferType::AutoTap);
  Wait(1);
  EXPECT_NEAR(Fill(), 0.9f, 0.01f);

  ActionManager::OnShopItemActivated(ShopItemType::AutoTap);
  // The end of the offer must not release the hold of the entitlement.
  ActionManager::OnRWOfferCompleted(OfferType::AutoTap);
  Wait(1);
  EXPECT_EQ(Fill(), 1);
}

TEST_F(TapBarTest, ThreeQuartersCompleteTheTutorialStepOnce) {
  StartRun();
  int completions = 0;
  ActionManager::CurrentTutorial.Set(engine::Owner::Nobody(), [] { return TutorialStepType::AutoTap; });
  ActionManager::OnTutorialStepCompleted.Set(engine::Owner::Nobody(),
                                             [&](TutorialStepType) { ++completions; });
  // Three taps reach 0.6, short of 0.75. The fourth passes it, and the last two must not report
  // again although the step is still current.
  for (int i = 0; i < 3; ++i) Tap(kTown);
  EXPECT_EQ(completions, 0);
  for (int i = 0; i < 3; ++i) Tap(kTown);
  EXPECT_EQ(completions, 1);
}

/// Only notes the names of the clips that start.
struct Ears final : engine::AudioOutput {
  std::vector<std::string> heard;

  void Start(int, const std::shared_ptr<const engine::AudioClip>& clip, float, Tone) override {
    heard.push_back(clip->Name());
  }
  void Adjust(int, Tone) override {}
  void Stop(int) override {}
};

TEST_F(TapBarTest, ATapOnTheTownBurstsWhereItLandsAndChangesNothingElse) {
  StartRun();
  auto output = std::make_unique<Ears>();
  // Moving the unique_ptr leaves the Ears object where it is, so this reference stays valid for as
  // long as the output is kept.
  const auto& heard = output->heard;
  engine::audio::SetOutput(std::move(output));
  // Guns and bombs stand still, so that nothing but the tap could change the run.
  engine::time::SetScale(0);
  Frame();
  // A copy of the generator's state. If the tap drew a number, the next draws of the copy and of
  // the shared generator would differ at the end.
  const engine::RandomGenerator dice = engine::random::Shared();
  const auto health = [] {
    double sum = 0;
    for (const auto& building : ActionManager::GetAllBuilding()) {
      for (const auto& piece : building->shatters) sum += piece->CurrentHealth();
    }
    return sum;
  };
  const double before = health();

  Tap(kTown);
  Frame();
  EXPECT_NEAR(Fill(), 0.2f, 0.01f);
  EXPECT_EQ(std::ranges::count(heard, "Tap"), 1);
  std::vector<engine::Vec3> bursts;
  for (const auto& effect : engine::FindComponents<engine::ParticleSystem>()) {
    if (effect->Object().Name() == "TapBurst") bursts.push_back(effect->Transform().Position());
  }
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_GE(bursts[0].y, -0.01f);
  const engine::Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(bursts[0]);
  EXPECT_NEAR(seen.x, kTown.x, 1);
  EXPECT_NEAR(seen.y, kTown.y, 1);

  EXPECT_EQ(health(), before);
  auto untouched = dice;
  EXPECT_EQ(untouched.Next(), engine::random::Shared().Next());
}

}  // namespace
