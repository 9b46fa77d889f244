/*
 * Plays a level with enemies set up by hand and checks how they walk, attack, cast, take hits and
 * go back to the pool. Open saves a train, launches the game and then puts free points on the
 * active rail; Summon builds a boss with the two waiting times a test wants, where kNever keeps an
 * action from falling due. A test then lets the game run on with Wait, Until or Frames and reads
 * the enemy's state, its clip, the projectiles in flight and the points left free. Open comes
 * before Summon, because the level and its rail exist only after the launch.
 */
#include <set>

#include "content/bosses/bosses.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/ui/slider.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/bosses.h"
#include "gameplay/enemies/cactus_minion.h"
#include "gameplay/enemies/enemy_animator_controller.h"
#include "gameplay/enemies/health_canvas.h"
#include "gameplay/enemies/projectile_base.h"
#include "gameplay/rails/point.h"
#include "gameplay/rails/rail.h"
#include "support/known_bosses.h"
#include "support/train_test.h"

namespace {

using engine::FindComponents;
using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

/// The first level before its run, whose rail is given a row of free points.
class EnemiesTest : public TrainTest {
 protected:
  // The train is saved before Launch so that the level starts with it, and the points follow after
  // Launch because they are released to the level's rail. Four points lie at x = 0, 2, 4 and 6.
  // The default train has one wagon, and an empty list gives a train without any.
  void Open(int points, const Levels& wagons = {0}) {
    SkipIntroductions();
    SaveTrain(wagons);
    Launch();
    for (int i = 0; i < points; ++i) {
      SceneObject& spot = SceneObject::Create("Point");
      spot.Transform().SetPosition({2.f * static_cast<float>(i), 0, 0});
      ActionManager::ReleasePoint(spot.AddComponent<Point>());
    }
  }

  // T must be a component of the template's object, since the reference is dereferenced without a
  // check. The spawn position lies beside the row of points, so a boss has to walk before it
  // reaches one.
  template <class T = EnemyBase>
  static T& Summon(PoolType type, float attackPeriod, float spellPeriod) {
    Ref<T> boss;
    engine::Wired([&] {
      boss = content::BossTemplate(type).Instantiate().GetComponent<T>();
      boss->Transform().SetPosition({-5, 0, 3});
      boss->attackWaitTime = attackPeriod;
      boss->castSpellWaitTime = spellPeriod;
    });
    return *boss;
  }

  // Read this besides State(), as the two can differ: a boss that finds no wagon to attack stays
  // in the Attack state while its clip is Walking.
  static std::string_view ClipOf(const EnemyBase& enemy) {
    return enemy.Object().GetComponent<EnemyAnimatorController>()->Animator()->CurrentClip();
  }

  static int FreePoints() { return static_cast<int>(ActionManager::GetActiveRail()->FreePoints().size()); }
  // Projectiles that have gone back to the pool are inactive and do not count, so this turns false
  // again after a flight.
  static bool Flying() { return !FindComponents<ProjectileBase>().empty(); }

  static constexpr float kNever = EnemyBase::kNever;
};

TEST_F(EnemiesTest, ALevelsBossWalksFromTheStartAndLeavesNoBarBehindAtARestart) {
  setup.prefs["Level"] = 4;
  SkipIntroductions();
  Launch();
  const EnemyBase& boss = The<BossEnemyBase>();
  const Vec3 start = boss.Transform().Position();
  Wait(0.5);
  EXPECT_EQ(ClipOf(boss), "Walking");
  Until([&] { return glm::distance(boss.Transform().Position(), start) > 1; });
  Wait(0.1);
  // The bar has to hang above the boss, so its offset is nearly zero on x and z and more than 3 on
  // y.
  const Vec3 bar = boss.HealthBar()->Transform().Position() - boss.Transform().Position();
  EXPECT_LT(std::hypot(bar.x, bar.z), 0.2f);
  EXPECT_GT(bar.y, 3);

  GameManager::Instance().RestartLevel();
  Wait(0.2);
  // Inactive bars are counted too, so one that the old boss left behind merely hidden would make
  // this 2.
  EXPECT_EQ(FindComponents<HealthCanvas>(engine::Inactive::Include).size(), 1u);
}

TEST_F(EnemiesTest, ABossWithoutPeriodsOnlyWalks) {
  Open(3);
  const EnemyBase& boss = Summon(PoolType::Enemy_CactusBoss, kNever, kNever);
  const Vec3 start = boss.Transform().Position();
  // Forty looks 0.1 seconds apart cover 4 seconds, so an action that begins and ends in between is
  // noticed, which one look at the end would miss.
  for (int check = 0; check < 40; ++check) {
    Wait(0.1);
    EXPECT_EQ(boss.State(), EnemyState::Default);
    EXPECT_EQ(ClipOf(boss), "Walking");
    EXPECT_FALSE(Flying());
  }
  EXPECT_GT(glm::distance(boss.Transform().Position(), start), 1);
  EXPECT_EQ(FindComponents<CactusMinion>().size(), 0u);
}

TEST_F(EnemiesTest, EveryBossHaltsToAttackAndToCastWithAnEffectAndThenWalksOn) {
  std::set<PoolType> bossesOfTheGame;
  for (const auto& species : content::bosses::AllSpecies()) {
    if (species.isBoss) bossesOfTheGame.insert(species.type);
  }
  // The loop below runs over the table in the support header, so a boss absent from it would go
  // unchecked. The assertion stops the test before that can happen.
  ASSERT_EQ(bossesOfTheGame, KnownBossTypes()) << "a new boss is written in support/known_bosses.h too";

  Open(6);
  for (const auto& [type, throws] : KnownBosses()) {
    SCOPED_TRACE(engine::EnumName(type));
    // The wanted action gets the shorter period: an attack is due after 0.4 and a spell after 0.7,
    // and for CastSpell the two are swapped.
    for (const EnemyState action : {EnemyState::Attack, EnemyState::CastSpell}) {
      const bool attacks = action == EnemyState::Attack;
      // The other period falls due in the middle of the action, and must be skipped.
      EnemyBase& boss = Summon(type, attacks ? 0.4f : 0.7f, attacks ? 0.7f : 0.4f);
      Until([&] { return boss.State() == action; });
      const Vec3 halt = boss.Transform().Position();
      bool threw = false;
      bool sparkled = false;
      // The predicate also does the checking: while the action lasts it verifies the clip and the
      // halt, and it returns true once the state has moved on. The flags are gathered with |=
      // because a projectile or a particle may exist for just a part of the action.
      Until([&] {
        if (boss.State() != action) return true;
        EXPECT_EQ(ClipOf(boss), engine::EnumName(action));
        EXPECT_EQ(boss.Transform().Position(), halt);
        threw |= Flying();
        sparkled |= std::ranges::any_of(boss.Object().GetComponentsInChildren<engine::ParticleSystem>(),
                                        [](const auto& effect) { return effect->ParticleCount() > 0; });
        return false;
      });
      EXPECT_EQ(ClipOf(boss), "Walking");
      EXPECT_TRUE(sparkled);
      // This covers both directions: a spell must not throw anything, nor may a boss that the
      // table marks as not throwing.
      EXPECT_EQ(threw, attacks && throws);

      // The next round needs an empty field, or Flying() would report this boss's projectiles.
      // Minions brought by a spell are enemies too, so they are removed with the boss.
      for (const auto& enemy : FindComponents<EnemyBase>()) enemy->TakeDamage(enemy->maxHealth, {});
      for (const auto& projectile : FindComponents<ProjectileBase>()) projectile->OnInteract();
    }
  }
  // A point still held after the last death would leave fewer than six.
  EXPECT_EQ(FreePoints(), 6);
}

TEST_F(EnemiesTest, AFanLeavesSymmetricallyAndAllOfItFliesAsFarAsTheWagon) {
  Open(0);
  EnemyBase& dog = Summon(PoolType::Enemy_DoggBoss, 3, kNever);
  dog.bulletSpawnCount = 3;
  dog.bulletSpawnAngle = -20;
  Until([&] { return dog.State() == EnemyState::Attack; });
  // The aim is noted when the attack begins, before anything is thrown, because the wagon drives
  // on during the flight.
  const Vec3 aim = WagonAt(0).topPoint->Position();
  Until(Flying);
  const Vec3 from = dog.projectileSpawnPoint->Position();
  // The references are taken in flight and kept, as the end positions are read after the
  // projectiles have landed and a search no longer finds them.
  const auto fan = FindComponents<ProjectileBase>();
  ASSERT_EQ(fan.size(), 3u);
  Until([] { return !Flying(); });

  // Degrees about the y axis counted from +z: a point straight along +z gives 0, one along +x
  // gives 90.
  const auto bearing = [&](Vec3 point) {
    return glm::degrees(std::atan2(point.x - from.x, point.z - from.z));
  };
  for (int i = 0; i < 3; ++i) {
    const Vec3 end = fan[i]->Transform().Position();
    // With three projectiles and a step of -20 the fan starts at +20, so the offsets from the aim
    // are 20, 0 and -20. This relies on the projectiles being found in the order in which they
    // were spawned.
    EXPECT_NEAR(engine::DeltaAngle(bearing(aim), bearing(end)), 20 - 20 * i, 0.1);
    EXPECT_NEAR(glm::distance(from, end), glm::distance(from, aim), 0.01);
  }
  // Without a walk to go back to, the same clip has to start over.
  Until(Flying);
}

TEST_F(EnemiesTest, AProjectilePassesThroughAWagonButEndsOnWhatTakesItsDamage) {
  // Adds up the damage instead of storing the last value, so a second hit would show, and runs the
  // callback at once.
  struct Target : engine::Component, IProjectileInteractable {
    float taken = 0;
    void TakeDamage(float damage, engine::Action<> callback) override {
      taken += damage;
      callback();
    }
  };
  Open(0);
  // A moving wagon would leave the line of fire. Along z, measured from the wagon, the bone starts
  // at 4, the wagon stands at 0, the target at -6 and the aim lies at -20.
  WagonAt(0).PathTween().Pause();
  const Vec3 wagon = WagonAt(0).Transform().Position() + engine::kUp;
  SceneObject& beyond = SceneObject::Create("Target");
  beyond.Transform().SetPosition(wagon + Vec3(0, 0, -6));
  beyond.AddComponent<engine::BoxCollider>();
  const Target& target = beyond.AddComponent<Target>();

  const auto bone = PoolManager::GetItemFromPool(PoolType::DogProjectile, wagon + Vec3(0, 0, 4));
  bone->GetComponent<ProjectileBase>()->Shoot(wagon + Vec3(0, 0, -20));
  Until([] { return !Flying(); });
  Wait(0.5);
  EXPECT_EQ(target.taken, bone->GetComponent<ProjectileBase>()->damage);
  // Stopping near the target shows that the flight was cut short there, since the aim lies 14
  // further on.
  EXPECT_LT(glm::distance(bone->Transform().Position(), beyond.Transform().Position()), 1.5f);
}

TEST_F(EnemiesTest, TheFireMageThrowsItsHeadAndGrowsItBack) {
  Open(0);
  const auto head = Summon<FireMageBoss>(PoolType::Enemy_FireMageBoss, 3, kNever).headGO;
  Until(Flying);
  EXPECT_FALSE(head->ActiveSelf());
  Until([&] { return head->ActiveSelf(); });
  // The head comes back small and grows, so its scale is read as soon as it is active; after 0.6
  // seconds it must be exactly 1.
  EXPECT_LT(head->Transform().LocalScale().x, 0.5f);
  Wait(0.6);
  EXPECT_EQ(head->Transform().LocalScale(), Vec3(1));
}

TEST_F(EnemiesTest, ASpellBringsMinionsToDifferentPointsAndGivesThePointsBack) {
  Open(9);
  // The upper border is exclusive: {3, 4} yields three minions.
  Summon<CactusBoss>(PoolType::Enemy_CactusBoss, kNever, 1).minionCountBorder = {3, 4};
  std::set<float> places;
  ActionManager::AddEnemyManually.Add(engine::Owner::Nobody(), [&](Ref<EnemyBase> minion) {
    places.insert(minion->Transform().Position().x);
  });
  // Waiting for the first minion is enough, because all of them are announced in the same step.
  // The set keeps distinct x values, so two minions on one point would give fewer than three.
  Until([&] { return !places.empty(); });
  EXPECT_EQ(places.size(), 3u);
  EXPECT_EQ(FreePoints(), 9 - 4) << "Only where the boss and each minion are going is taken";
}

TEST_F(EnemiesTest, AMinionAttacksAfterEveryJumpAndAvoidsItsLastTwoPoints) {
  Open(4);
  const auto minion =
      PoolManager::GetItemFromPool(PoolType::CactusMinion, {-2, 0, 0})->GetComponent<EnemyBase>();
  // The minion takes the nearest point that is not one of its last two. From 2, having come from
  // 0, it goes on to 4; at 6 the points 4 and 6 are barred, and of 0 and 2 the nearer is 2.
  for (const float landing : {0, 2, 4, 6, 2}) {
    Until([&] { return ClipOf(*minion) == "Attack"; });
    EXPECT_NEAR(minion->Transform().Position().x, landing, 0.01);
    Until(Flying);
    // Without waiting for Idle, the next round would see this same attack again and check the old
    // landing place.
    Until([&] { return ClipOf(*minion) == "Idle"; });
  }
}

TEST_F(EnemiesTest, WithoutAWagonABossGivesUpAttackingAndKeepsWalking) {
  Open(3, {});
  const EnemyBase& boss = Summon(PoolType::Enemy_DoggBoss, 0.2f, 0.5f);
  Wait(2);
  // The state shows that the attack did fall due, the clip that the boss walks on regardless.
  EXPECT_EQ(boss.State(), EnemyState::Attack);
  EXPECT_EQ(ClipOf(boss), "Walking");
}

TEST_F(EnemiesTest, TheHealthBarFollowsItsOwnerThroughDamageDeathThePoolAndDestruction) {
  Open(2);
  EnemyBase& boss = Summon(PoolType::Enemy_ImpBoss, kNever, kNever);
  const Ref<HealthCanvas> bar = boss.HealthBar();
  const Vec3 fullSize = bar->Transform().LocalScale();
  int hits = 0;
  int deaths = 0;
  const engine::Action<> count{boss, [&] { ++hits; }};
  ActionManager::OnEnemyDie.Add(boss, [&](auto) { ++deaths; });

  const auto body = boss.Object().GetComponentInChildren<engine::MeshRenderer>();
  const auto skin = body->SharedMaterials();
  // A quarter of the health leaves the slider at 0.75. The materials change at once as a flash and
  // are back within 0.6 seconds.
  boss.TakeDamage(boss.maxHealth / 4, count);
  EXPECT_NE(body->SharedMaterials(), skin);
  Wait(0.6);
  EXPECT_EQ(body->SharedMaterials(), skin);
  EXPECT_FLOAT_EQ(bar->healthSlider->Value(), 0.75f);

  boss.TakeDamage(boss.maxHealth, count);
  // The boss is already dead here, so this hit neither runs the callback nor reports another
  // death.
  boss.TakeDamage(1, count);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(boss.Object().ActiveSelf());
  EXPECT_TRUE(bar->Object().ActiveSelf()) << "It shrinks first";
  Wait(0.6);
  EXPECT_FALSE(bar->Object().ActiveSelf());

  // The pool hands out the very same object, so its old bar has to be back at full size and full
  // value after having shrunk away.
  ASSERT_EQ(PoolManager::GetItemFromPool(boss.enemyType).Get(), &boss.Object());
  EXPECT_TRUE(bar->Object().ActiveSelf());
  EXPECT_EQ(bar->Transform().LocalScale(), fullSize);
  EXPECT_EQ(bar->healthSlider->Value(), 1);

  // A return to the pool hides the bar at once, without the shrinking that follows a death.
  PoolManager::ReturnItemToPool(boss.Object(), boss.enemyType);
  EXPECT_FALSE(bar->Object().ActiveSelf());
  engine::Destroy(boss.Object());
  Frames(2);
  EXPECT_FALSE(bar);
}

TEST_F(EnemiesTest, EveryEnemyAndItsProjectileComeFromAPoolAndKeepToTheTriangleBudget) {
  Open(0);
  // Takes an instance from the pool and adds up all its meshes; three indices make one triangle,
  // so 36 indices count as 12.
  const auto triangles = [](PoolType type) {
    std::size_t count = 0;
    for (const auto& part :
         PoolManager::GetItemFromPool(type)->GetComponentsInChildren<engine::MeshFilter>()) {
      count += part->mesh->Indices().size() / 3;
    }
    return count;
  };
  for (const auto& species : content::bosses::AllSpecies()) {
    SCOPED_TRACE(engine::EnumName(species.type));
    EXPECT_LE(triangles(species.type), KnownBosses().contains(species.type) ? 1500u : 400u);
    // A count above zero shows that the projectile's pool delivers something with a mesh.
    EXPECT_GT(triangles(species.projectile), 0u);
  }
}

}  // namespace
