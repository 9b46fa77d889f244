/*
 * Fires guns and bullets at rows of pieces and checks aim, damage, rate of fire, ammunition, sound
 * and looks. Emplace takes a gun from its pool and stands it 5 to the left of the site, so it has
 * to face +x to hit. Metronome builds on it for the timing test: it sets one shot a second and
 * counts through onShoot, and ShotsWithin reads that counter over a window of time.
 */
#include "engine/render/renderer.h"
#include "firing_range.h"
#include "foundation/state/game_manager.h"
#include "gameplay/combat/flash_effect_item.h"
#include "gameplay/combat/gun_base.h"
#include "gameplay/combat/gun_model_variant.h"

namespace {

using engine::Owner;
using engine::Vec3;

class GunsTest : public FiringRange {
 protected:
  static constexpr Vec3 kEmplacement = kSite + Vec3(-5, 1, 0);

  GunBase& Emplace(PoolType type, float damage) {
    GunBase& gun = Take<GunBase>(type, {});
    gun.Init(damage);
    gun.Transform().SetPosition(kEmplacement);
    return gun;
  }

  /// A gun that fires once a second, and counts its shots.
  GunBase& Metronome() {
    // Damage 0 keeps the target alive, so the count of shots does not depend on its health.
    GunBase& gun = Emplace(PoolType::Turret_12, 0);
    gun.fireRate = 1;
    gun.onShoot.Add(gun, [this] { ++shots; });
    return gun;
  }

  int ShotsWithin(double seconds) {
    shots = 0;
    Wait(seconds);
    return shots;
  }

  int shots = 0;
};

TEST_F(GunsTest, EveryGunTurnsToItsTargetAndItsBarrelsShareTheDamage) {
  Open();
  const auto piece = Row(1)[0];
  for (const auto& pool : engine::kEnumMembers<PoolType>) {
    // Takes in what the enum lists from Turret_1 on, so the gun pools have to stay behind the
    // others there.
    if (pool.value < PoolType::Turret_1) continue;
    SCOPED_TRACE(pool.name);
    piece->Init(kHealth, 1);
    GunBase& gun = Emplace(pool.value, 30);
    gun.Shoot();
    Wait(0.5);
    // The loss is 30 whatever the number of barrels: with three, each bullet would carry 10.
    EXPECT_FLOAT_EQ(piece->CurrentHealth(), kHealth - 30);
    for (const auto& muzzle : gun.firePoints) EXPECT_GT(muzzle->Position().x, kEmplacement.x + 1);
    EXPECT_FALSE(engine::FindComponent<BulletBase>());
    gun.ReturnItself();
  }
}

TEST_F(GunsTest, AGunHasOneFiringRoutineAndNoneWhilePooled) {
  Open();
  Row(1);
  GunBase& gun = Metronome();
  EXPECT_EQ(ShotsWithin(1.1), 0);

  GameManager::Instance().GameStart();
  ActionManager::RailCameraFocusCompleted();
  gun.ChangeStatus(true);
  // Three signals to start have been given; a routine for each would make about six shots in this
  // time.
  EXPECT_EQ(ShotsWithin(2.1), 2);

  gun.OnGunLockTrigger(GunLockType::LockTheGun);
  EXPECT_EQ(ShotsWithin(1), 0);
  gun.OnGunLockTrigger(GunLockType::UnlockTheGun);
  // Puts the gun at y = 0.5 + 1 - 2 = -0.5, where it must hold its fire.
  gun.Transform().SetPosition(kEmplacement - Vec3(0, 2, 0));
  EXPECT_EQ(ShotsWithin(1), 0);
  gun.Transform().SetPosition(kEmplacement);
  EXPECT_EQ(ShotsWithin(1), 1);

  ActionManager::OnRWOfferActivated(OfferType::AutoTap);
  gun.GameEnd(false);
  EXPECT_EQ(ShotsWithin(1.1), 0);
  ActionManager::OnRevive();
  // The tap bar, held full by the offer, doubles the rate: 2 shots a second for 2.1 s.
  EXPECT_EQ(ShotsWithin(2.1), 4);

  gun.ReturnItself();
  GameManager::Instance().GameStart();
  EXPECT_EQ(ShotsWithin(1.1), 0);
}

TEST_F(GunsTest, SpecialAmmunition) {
  struct Case {
    InventoryElementType card;
    float damage;
    std::array<float, 3> lost;
  };
  Open();
  float lane = 0;
  // With piercing, damage 10 hurts just the first piece, which survives; damage 100 kills it and
  // the bullet goes on to the second, but not to the third.
  for (const Case& test : {Case{InventoryElementType::CriticalHitChance, 0.01f, {10, 0, 0}},
                           Case{InventoryElementType::ExplosiveAmmoRate, 10, {20, 10, 0}},
                           Case{InventoryElementType::PiercingRate, 10, {20, 0, 0}},
                           Case{InventoryElementType::PiercingRate, 100, {100, 100, 0}}}) {
    SCOPED_TRACE(engine::EnumName(test.card));
    // Each case gets a lane 10 further on, away from the pieces of the earlier ones.
    const Vec3 site = kSite + engine::kForward * (lane += 10);
    const Pieces row = Row(3, site);
    Grant(test.card, 100);
    BulletBase::Launch(BulletType::BulletType1, site - engine::kRight, row[0], test.damage);
    Wait(0.3);
    for (std::size_t i = 0; i < row.size(); ++i)
      EXPECT_NEAR(kHealth - row[i]->CurrentHealth(), test.lost[i], 0.01f);
    EXPECT_FALSE(engine::FindComponent<BulletBase>());
    // Takes the card back, so that the next case has just its own.
    Grant(test.card, -100);
  }
}

TEST_F(GunsTest, ABulletWhoseTargetIsGoneReturnsToItsPool) {
  Open();
  const auto piece = Row(1)[0];
  BulletBase::Launch(BulletType::BulletType2, kEmplacement, piece, 1);
  piece->Die();
  // The bullet has a distance of 5 to fly, so its target is destroyed while it is under way.
  engine::Destroy(piece->Object());
  Wait(0.5);
  EXPECT_FALSE(engine::FindComponent<BulletBase>());
}

TEST_F(GunsTest, ASalvoSoundsOnce) {
  Open();
  Row(1);
  int sounds = 0;
  ActionManager::PlayAudio.Set(Owner::Nobody(), [&](SoundType type, bool, auto) {
    sounds += type == SoundType::Bullet;
    return nullptr;
  });
  GunBase& gun = Emplace(PoolType::Turret_5, 0);
  gun.Shoot();
  // Falls in the same instant as the shot before and adds no sound; the one 0.3 s later does,
  // which makes 2.
  gun.Shoot();
  Wait(0.3);
  gun.Shoot();
  EXPECT_EQ(sounds, 2);
}

TEST_F(GunsTest, GunsAreGoldenExactlyWhileTheOfferRuns) {
  Open();
  const auto isGolden = [](const GunBase& gun) {
    return gun.gunRenderers.back()->SharedMaterials().at(0)->overridesVertexColors;
  };
  GunBase& early = Emplace(PoolType::Turret_11, 0);
  ActionManager::OnRWOfferActivated(OfferType::GoldenGun);
  // Set before late is taken from its pool: that gun has missed the activation and has to find the
  // running offer in this list.
  ActionManager::ActiveOffers.Set(Owner::Nobody(), [] { return std::vector{OfferType::GoldenGun}; });
  GunBase& late = Emplace(PoolType::Turret_12, 0);
  EXPECT_TRUE(isGolden(early) && isGolden(late));
  early.ReturnItself();
  EXPECT_FALSE(isGolden(early));
  // ActiveOffers still lists the offer, so the event itself has to restore the look.
  ActionManager::OnRWOfferCompleted(OfferType::GoldenGun);
  EXPECT_FALSE(isGolden(late));
}

TEST_F(GunsTest, AFlashEndsInTheLookThatIsDueThen) {
  Open();
  engine::Renderer& renderer = engine::AddMesh(engine::SceneObject::Create("Car"), nullptr);
  std::vector<FlashEffectItem> items(1);
  items[0].rends = {renderer};
  items[0].defaultMats = {std::make_shared<engine::Material>("plain")};
  items[0].flashMats = {std::make_shared<engine::Material>("flash")};
  items[0].goldenMats = {std::make_shared<engine::Material>("gold")};
  const auto look = [&] { return renderer.SharedMaterials().at(0)->name; };

  GameUtils::SetGoldenState(items, true);
  GameUtils::Flash(items);
  Wait(0.25);
  EXPECT_EQ(look(), "gold");
  GameUtils::Flash(items);
  // A change of state during a flash must not cut it short; it decides the look that follows.
  GameUtils::SetGoldenState(items, false);
  EXPECT_EQ(look(), "flash");
  Wait(0.25);
  EXPECT_EQ(look(), "plain");
}

TEST_F(GunsTest, AGunChangesColourAndKeepsItsMeshesForAColourThatItLacks) {
  Open();
  auto& variant = *Emplace(PoolType::Turret_12, 0).Object().GetComponent<GunModelVariant>();
  const engine::MeshPtr green = variant.gunModelVariantContainer.at(1).modelMeshes.at(0);
  variant.SetModelVariant(GunColor::Green);
  // Keeps entry 1, which holds the green mesh, and cuts off the one for Pink.
  variant.gunModelVariantContainer.resize(2);
  variant.SetModelVariant(GunColor::Pink);
  EXPECT_EQ(variant.modelMeshFilters[0]->mesh, green);
}

}  // namespace
