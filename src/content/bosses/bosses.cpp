/*
 * Turns each row of the enemy table, joined with its tuning from the bestiary, into two pools: one
 * for the enemy and one for its projectile. The table is expanded at compile time into kKinds,
 * which ties a pool to its figure and to a function that adds its behaviour. RegisterBosses walks
 * that list and stores builders; a builder makes the skeleton first, then the muzzle, effects and
 * clips that hang on it, and the behaviour last. Species are constants, so the bestiary's checks
 * can ask for them at any time.
 */
#include "content/bosses/bosses.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <stdexcept>

#include "content/bosses/bestiary.h"
#include "content/bosses/enemy_clips.h"
#include "content/catalog.h"
#include "content/kit/coats.h"
#include "content/kit/particles.h"
#include "content/kit/widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "gameplay/enemies/bosses.h"
#include "gameplay/enemies/cactus_minion.h"
#include "gameplay/enemies/enemy_animator_controller.h"
#include "gameplay/enemies/health_canvas.h"
#include "gameplay/enemies/projectile_base.h"

namespace content {
namespace {

using namespace bosses;
using engine::kWhite;
using engine::ParticleLook;
using engine::ParticleSystem;

// What only some kinds of enemy need.

void Equip(BossEnemyBase& boss, const EnemyDesign& design, const Skeleton&) {
  // Add picks an Equip by the behaviour's static type. A boss without an overload of its own lands
  // here through its base class.
  boss.animSpeed = design.animSpeed;
}

void Equip(CactusBoss& boss, const EnemyDesign& design, const Skeleton& skeleton) {
  // The cast selects the overload for the base class. Without it this function would call itself
  // without end.
  Equip(static_cast<BossEnemyBase&>(boss), design, skeleton);
  boss.minionCountBorder = TheBestiary().minionsPerSpell;
}

void Equip(FireMageBoss& boss, const EnemyDesign& design, const Skeleton& skeleton) {
  Equip(static_cast<BossEnemyBase&>(boss), design, skeleton);
  boss.headGO = skeleton.head->Object();
}

void Equip(CactusMinion& minion, const EnemyDesign& design, const Skeleton&) {
  // A minion is no BossEnemyBase, so the shared boss settings, animSpeed among them, do not reach
  // it. Its rest between jumps is common to all minions and comes from the bestiary itself.
  minion.jumpSpeed = design.speed;
  minion.jumpWaitTime = TheBestiary().minionRest;
}

// Gives every behaviour one function signature, so that a plain pointer in Kind can stand for it
// while the right Equip is still chosen at compile time.
template <class Enemy>
EnemyBase& Add(SceneObject& root, const EnemyDesign& design, const Skeleton& skeleton) {
  auto& enemy = root.AddComponent<Enemy>();
  Equip(enemy, design, skeleton);
  return enemy;
}

/// What a row of the enemy table makes of an enemy, beside what it says of it.
struct Kind {
  Species species;
  // Builds the figure anew at each call; enemies and projectiles both call it.
  Figure (*figure)();
  EnemyBase& (*addBehaviour)(SceneObject&, const EnemyDesign&, const Skeleton&);
};

// Makes one Kind from one row. The two numbers are taken but not used, since they matter only to
// the pools. Whether it is a boss follows from the base class of its behaviour, so it cannot
// disagree with the code.
#define BOSSES_KIND(pool, number, projectile, projectileNumber, figure, Behaviour)         \
  Kind{{PoolType::pool, PoolType::projectile, std::derived_from<Behaviour, BossEnemyBase>, \
        Behaviour::kThrows},                                                               \
       figure,                                                                             \
       Add<Behaviour>},
constexpr Kind kKinds[] = {FOUNDATION_ENEMIES(BOSSES_KIND)};
#undef BOSSES_KIND

/// Whether every pool has a number of its own, which a new row of the table may forget.
constexpr bool PoolNumbersDiffer() {
  // Compares each pool with those before it, so a pair is looked at once. It runs at compile time
  // and costs nothing at launch.
  const auto& pools = engine::kEnumMembers<PoolType>;
  for (std::size_t i = 0; i < pools.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (pools[i].value == pools[j].value) return false;
    }
  }
  return true;
}
static_assert(PoolNumbersDiffer(),
              "two pools have the same number: give each row of FOUNDATION_ENEMIES its own");

// The species alone, copied out in the table's order, so that AllSpecies can hand out one unbroken
// span.
constexpr auto kSpecies = [] {
  std::array<Species, std::size(kKinds)> all{};
  std::ranges::transform(kKinds, all.begin(), &Kind::species);
  return all;
}();

// The reference points into a constant table and stays valid for the whole run, so builders may
// keep it.
const Kind& KindOf(PoolType type) {
  const auto kind = std::ranges::find(kKinds, type, [](const Kind& kind) { return kind.species.type; });
  if (kind == std::end(kKinds)) {
    throw std::invalid_argument(engine::EnumName(type) +
                                " is not an enemy: " + std::string(kWhereEnemiesAreDeclared));
  }
  return *kind;
}

const EnemyDesign& DesignOf(PoolType type) {
  const auto& enemies = TheBestiary().enemies;
  const auto design = std::ranges::find(enemies, type, &EnemyDesign::type);
  if (design == enemies.end()) {
    throw std::invalid_argument(engine::EnumName(type) + " has no row in assets/bosses.json");
  }
  return *design;
}

// Scales sizes and speeds together: a boss at 1.45 gets a flash of 5.8, a minion at 0.5 one of 2.
// The action returned plays the cloud.
engine::Action<> AddStrikeEffect(SceneObject& muzzle, Color aura, float size) {
  ParticleSystem& effect = Cloud(muzzle, 6, 1.1f * size, 0.45f, {aura, Mix(aura, kWhite, 0.6f)});
  Spray(muzzle, ParticleLook::Star, 6, 1.1f * size, 10 * size, {aura, kWhite});
  Flash(muzzle, ParticleLook::Star, 4 * size, 0.18f, Mix(aura, kWhite, 0.6f));
  return {&effect, &ParticleSystem::Play};
}

// The cloud becomes a ring that rushes outwards at 14 to 16. The sparks have no gravity and a cone
// of only 15 degrees, so they keep together and do not drop back.
engine::Action<> AddSpellEffect(SceneObject& root, Color aura) {
  SceneObject& ground = Marker(root, "Spell", {0, 0.5f, 0});
  ParticleSystem& wave = Cloud(ground, 18, 1.4f, 0.8f, {aura, Mix(aura, kWhite, 0.5f)});
  wave.shape = ParticleSystem::Shape::Ring;
  wave.radius = 1;
  wave.speed = {14, 16};
  ParticleSystem& sparks = Spray(ground, ParticleLook::Star, 12, 1.4f, 8, {aura, kWhite});
  sparks.radius = 2;
  sparks.coneAngle = 15;
  sparks.gravity = 0;
  sparks.lifetime = {0.6f, 1};
  return {&wave, &ParticleSystem::Play};
}

// The canvas is laid out 150 by 32 and scaled by 2.8 / 150, so in the world it is 2.8 wide and
// about 0.6 tall. For a figure of height 4.4 it hangs at 6.1.
void AddHealthBar(SceneObject& root, float height) {
  constexpr Vec2 kSize{150, 32};
  constexpr float kWorldWidth = 2.8f;
  constexpr float kHeadroom = 1.7f;
  SceneObject& sign = Node(root, "HealthCanvas", {{}, kSize});
  sign.Transform().SetLocalPosition({0, height + kHeadroom, 0});
  sign.Transform().SetLocalScale(Vec3(kWorldWidth / kSize.x));
  auto& canvas = sign.AddComponent<engine::Canvas>();
  canvas.space = engine::Canvas::Space::World;
  canvas.facesCamera = true;
  sign.AddComponent<HealthCanvas>().healthSlider = Bar(sign, "Health", palette::kRed, {{}, kSize});
}

/// Sets a boss apart from the scenery of its own colour.
void AddGroundRing(SceneObject& root) {
  // A red band and a thin white one that meet at radius 1.82 without overlapping.
  const auto ring = [] {
    return Lathe({{2.1f, 0}, {1.82f, 0}}, palette::kRed, 16) + Lathe({{1.82f, 0}, {1.7f, 0}}, kWhite, 16);
  };
  Prop(root, "Ring", SharedMesh("boss ring", ring), {0, 0.14f, 0}).castShadows = false;
}

// Gives all renderers of the skeleton, inactive ones too, one new material, and returns what a hit
// needs to swap them to the flash and back. The skeleton must be complete by now, as parts added
// later would be left out.
FlashEffectItem Dress(const Skeleton& skeleton) {
  // A little light of its own keeps a face readable in the shade of a building.
  const auto skin = std::make_shared<engine::Material>("Enemy");
  skin->emission = Color::Hex(0x141210);
  FlashEffectItem looks;
  looks.rends = skeleton.whole->Object().GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include);
  for (const auto& part : looks.rends) part->SetMaterial(skin);
  looks.defaultMats = {skin};
  looks.flashMats = {coats::Flash()};
  return looks;
}

void BuildEnemy(SceneObject& root, const Kind& kind, const EnemyDesign& design) {
  constexpr float kBossEffectSize = 1.45f;
  constexpr float kMinionEffectSize = 0.5f;
  const bool isBoss = kind.species.isBoss;
  const Figure figure = kind.figure();
  const Skeleton skeleton = AddSkeleton(root, engine::EnumName(design.type), figure);
  SceneObject& muzzle = Marker(root, "Muzzle", figure.muzzle);

  auto& controller = root.AddComponent<EnemyAnimatorController>();
  // A minion appears in play, so it begins by growing out of nothing; a boss begins at rest.
  controller.initialAnimation = isBoss ? AnimationType::Idle : AnimationType::Spawn;
  // The actions are handed over before the behaviour exists, since they need only the muzzle and
  // the root. A minion passes an empty spell action, to which AddClips still adds its own call.
  AddClips(skeleton, figure.rig, controller,
           AddStrikeEffect(muzzle, design.aura, isBoss ? kBossEffectSize : kMinionEffectSize),
           isBoss ? AddSpellEffect(root, design.aura) : engine::Action<>());
  if (isBoss) {
    AddHealthBar(root, figure.height);
    AddGroundRing(root);
  }

  // The behaviour's own settings are filled in by Equip; those that all enemies share follow here.
  EnemyBase& enemy = kind.addBehaviour(root, design, skeleton);
  enemy.enemyType = kind.species.type;
  enemy.projectileType = kind.species.projectile;
  enemy.maxHealth = design.health;
  enemy.flashableItems = {Dress(skeleton)};
  enemy.projectileSpawnPoint = muzzle.Transform();
  enemy.bulletSpawnCount = design.shots;
  enemy.bulletSpawnAngle = design.spread;
  enemy.moveSpeed = design.speed;
  enemy.attackWaitTime = design.attackPeriod;
  enemy.castSpellWaitTime = design.spellPeriod;
}

// Damage, speed and trail colour come from the thrower's row, as projectiles have no rows of their
// own.
void BuildProjectile(SceneObject& root, const Kind& kind, const EnemyDesign& thrower) {
  auto& projectile = root.AddComponent<ProjectileBase>();
  projectile.projectileType = kind.species.projectile;
  projectile.damage = thrower.projectileDamage;
  projectile.speed = thrower.projectileSpeed;
  root.AddComponent<engine::SphereCollider>().SetTrigger(true);

  const auto shape = [&] { return kind.figure().projectile; };
  engine::MeshRenderer& model =
      Prop(root, "Model", SharedMesh(engine::EnumName(kind.species.projectile), shape));
  model.castShadows = false;
  // Only the child model spins, a full turn about z every 0.6 seconds. The root keeps its heading,
  // and with it the collider and the trail.
  root.AddComponent<engine::Animator>().Add("Tumble", 0.6f).Looping().Spin(model.Transform(), {0, 0, 360});
  AddTrail(root, thrower.aura, thrower.aura, 0.6f, 0.22f);
}

}  // namespace

// Throws for a pool that is not an enemy, or has no tuning, before any template is made. The
// builder refers to the constant Kind but copies the design.
engine::Template BossTemplate(PoolType type) {
  const Kind& kind = KindOf(type);
  const EnemyDesign& design = DesignOf(type);
  return {engine::EnumName(type), [&kind, design](SceneObject& root) { BuildEnemy(root, kind, design); }};
}

void RegisterBosses(Catalog& catalog) {
  for (const Kind& kind : kKinds) {
    const PoolType projectile = kind.species.projectile;
    catalog.AddPool(kind.species.type, BossTemplate(kind.species.type), 0);
    // The design is looked up now and copied into the builder, so a missing row shows at
    // registration and not at the first throw.
    const auto build = [&kind, design = DesignOf(kind.species.type)](SceneObject& root) {
      BuildProjectile(root, kind, design);
    };
    catalog.AddPool(projectile, {engine::EnumName(projectile), build}, 0);
  }
}

namespace bosses {

std::span<const Species> AllSpecies() { return kSpecies; }

// Unlike KindOf, it answers with null instead of throwing, so a caller can report the pool in its
// own words.
const Species* FindSpecies(PoolType type) {
  const auto species = std::ranges::find(kSpecies, type, &Species::type);
  return species == kSpecies.end() ? nullptr : &*species;
}

}  // namespace bosses

}  // namespace content
