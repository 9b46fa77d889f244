/*
 * Builds the pooled bullets and the falling bomb, with their models, trails and sound. Speeds and
 * the bomb's height come from the arsenal, and colours from FireColor. One of the bullet types is
 * a modelled missile and the others are glowing drops that share a mesh and differ in scale and
 * material. The bomb keeps its model on a child object, and its explosion event starts the sound.
 */
#include "content/combat/projectiles.h"

#include "content/catalog.h"
#include "content/combat/effects.h"
#include "content/combat/gun_models.h"
#include "content/kit/particles.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "gameplay/combat/rocket.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr int kBulletsAtStart = 4;

/// A drop of light that flies along +z.
engine::MeshRenderer& AddTracer(SceneObject& root, Color color, float radius) {
  // The shared drop has radius 1 and is stretched to 1.6 along y, then laid along z. The order
  // matters, since stretching after the turn would widen it sideways.
  const auto drop = [] { return Sphere(1, Tinted(), 6).Scaled({1, 1.6f, 1}).Turned(90, 0, 0); };
  engine::MeshRenderer& tracer = Prop(root, "Model", SharedMesh("tracer", drop));
  // The size is set here and not in the mesh, so one mesh serves tracers of any radius: 0.27 makes
  // a drop 0.54 wide and 0.864 long.
  tracer.Transform().SetLocalScale(Vec3(radius));
  // The mesh is shared but the material must not be, or the last tracer built would recolour the
  // others.
  engine::Material& material = tracer.OwnMaterial();
  material.shading = engine::Shading::Unlit;
  material.color = color;
  return tracer;
}

void BuildBullet(SceneObject& root, BulletType type) {
  auto& bullet = root.AddComponent<BulletBase>();
  bullet.bulletType = type;
  bullet.poolType = PoolOf(type);
  // The enum's value is the index, so the speeds in the asset file must follow the order of
  // BulletType.
  bullet.speed = TheArsenal().bulletSpeeds[static_cast<std::size_t>(type)];

  const Color fire = FireColor(type);
  if (type == BulletType::BulletType2) {
    // The missile is 1.4 long from tail to tip. The shift sets it around the bullet's position,
    // from z = -0.5 to 0.9.
    const auto missile = [] { return Missile(1.4f, 0.3f).Turned(90, 0, 0).At(0, 0, -0.5f); };
    Prop(root, "Model", SharedMesh("missile", missile)).castShadows = false;
    AddTrail(root, engine::kWhite, engine::kWhite, 0.8f, 0.24f);
  } else {
    const float radius = type == BulletType::BulletType1 ? 0.27f : 0.38f;
    AddTracer(root, Mix(fire, engine::kWhite, 0.65f), radius).castShadows = false;
    AddTrail(root, fire, fire, radius * 2.3f, 0.15f);
  }
}

// The nose points down, at y = -0.5, and the fins rise to 2.15. The neighbouring profiles share
// their end points, so the change of colour shows no seam.
Model Bomb() {
  constexpr Color kShell = Color::Hex(0x33364D);
  constexpr Color kStripe = Color::Hex(0xFFD23A);
  constexpr Color kFin = Color::Hex(0xF2402F);
  return Lathe({{0, -0.5f}, {0.5f, -0.25f}, {0.7f, 0.25f}}, kShell, 8) +
         Lathe({{0.7f, 0.25f}, {0.7f, 0.6f}}, kStripe, 8) +
         Lathe({{0.7f, 0.6f}, {0.55f, 1.1f}, {0.15f, 1.7f}, {0, 1.7f}}, kShell, 8) +
         Prism({{0.1f, 1.1f}, {0.1f, 1.9f}, {0.75f, 2.15f}, {0.75f, 1.6f}}, 0.12f, kFin).Around(4);
}

/// An air strike goes on far beyond the town, and is heard fading into the distance. No two bombs sound at
/// the same pitch; the pitch is decoration, and never touches the game's dice.
void Boom(engine::AudioSource& source) {
  constexpr float kVolume = 1;
  constexpr float kTownRadius = 20;
  constexpr float kPitchSpread = 0.12f;
  // A type of its own gives the pitch a generator of its own, so drawing from it leaves the other
  // generators' sequences as they were.
  struct Pitches : engine::RandomGenerator {};
  // Distance is measured from the world's origin. The max keeps nearness at 1 within the town and
  // the divisor above zero. At 40 units nearness is 0.5, so the volume falls to 0.25.
  const float nearness = kTownRadius / std::max(kTownRadius, glm::length(source.Transform().Position()));
  source.volume = kVolume * nearness * nearness;
  source.pitch = engine::Global<Pitches>().Range(1 - kPitchSpread, 1 + kPitchSpread);
  source.Play();
}

void BuildBomb(SceneObject& root) {
  auto& bomb = root.AddComponent<Rocket>();
  bomb.speed = TheArsenal().bombSpeed;
  bomb.yDiff = TheArsenal().bombHeight;
  bomb.model = Prop(root, "Model", SharedMesh("bomb", Bomb)).Object();
  // The wake starts at y = 2, above the tail, so the trail does not run through the body.
  AddTrail(Marker(*bomb.model, "Wake", {0, 2, 0}), engine::kWhite.WithAlpha(0.7f), engine::kWhite, 0.9f,
           0.2f);
  root.AddComponent<engine::SphereCollider>().SetTrigger(true);

  auto& boom = root.AddComponent<engine::AudioSource>();
  boom.clip = sounds::Explosion();
  // The handler keeps a reference to the source, which has to live as long as the bomb; both sit
  // on the same root.
  bomb.onExplode.Add(boom, [&boom] { Boom(boom); });
}

}  // namespace

void RegisterProjectiles(Catalog& catalog) {
  for (const auto& bullet : engine::kEnumMembers<BulletType>) {
    // The type is copied into the builder, because the builder is kept after this loop ends.
    const auto build = [type = bullet.value](SceneObject& root) { BuildBullet(root, type); };
    catalog.AddPool(PoolOf(bullet.value), {std::string(bullet.name), build}, kBulletsAtStart);
  }
  catalog.AddPool(PoolType::Rocket, {"Rocket", BuildBomb}, 0);
}

}  // namespace content
