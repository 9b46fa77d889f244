/*
 * Builds the short particle effects of combat and taps by stacking clouds, sprays and flashes on a
 * root object. RegisterEffects hands the catalog a builder for each effect, under the name of its
 * ParticleType, and also sets up the colour and the pool of the money number. FireColor and
 * AddMuzzleFlash serve the guns and projectiles: a gun's flash and the tracer it fires take their
 * hue from the same function, so they match.
 */
#include "content/combat/effects.h"

#include "content/catalog.h"
#include "content/kit/model.h"
#include "content/kit/particles.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "gameplay/buildings/ghost_text.h"

namespace content {
namespace {

using engine::kWhite;
using engine::ParticleLook;
using engine::ParticleSystem;
using engine::SceneObject;

constexpr Color kSpark = Color::Hex(0xFFE95C);
constexpr Color kFlame = Color::Hex(0xFF9A1F);
constexpr Color kEmber = Color::Hex(0xF2482B);
constexpr Color kSmoke = Color::Hex(0x6E6578);
constexpr Color kDust = Color::Hex(0xF3E4C8);
constexpr Color kMoney = Color::Hex(0xFFF27A);
constexpr float kMoneyFontSize = 1.5f;  ///< World units.
constexpr int kMoneyNumbersAtStart = 8;

// The sizes follow reach while the durations stay fixed, so a larger blast is not a slower one. A
// reach of 2.5 hands the glow 7.5 and the stars 1.25 and 15.
void Fireball(SceneObject& root, float reach) {
  // Puffs that burn out at different times leave fire and smoke side by side.
  auto& fire = Cloud(root, 12, reach, 0.9f, {kWhite});
  fire.lifetime.min = 0.45f;
  fire.colorOverLife = {Mix(kSpark, kWhite, 0.6f), kSpark, kFlame, kEmber, kSmoke, kSmoke};
  Spray(root, ParticleLook::Star, 6, reach * 0.5f, reach * 6, {kSpark, kWhite});
  Flash(root, ParticleLook::Glow, reach * 3, 0.16f, Mix(kSpark, kWhite, 0.7f)).glow = 0.6f;
}

void Poof(SceneObject& root) { Cloud(root, 7, 1.5f, 0.55f, {kWhite}); }

void Pop(SceneObject& root) {
  Poof(root);
  Spray(root, ParticleLook::Star, 9, 1.3f, 11, {kSpark, Color::Hex(0xFF8AC2), Color::Hex(0x7FE3FF)});
  Flash(root, ParticleLook::Ring, 5, 0.3f, kWhite);
}

/// Where a finger lands on the town: smaller and softer than anything that a gun does.
void TapBurst(SceneObject& root) {
  Flash(root, ParticleLook::Ring, 2.4f, 0.22f, kWhite.WithAlpha(0.8f));
  Spray(root, ParticleLook::Star, 5, 0.5f, 6, {kSpark, kWhite});
}

void HitDust(SceneObject& root) {
  // It starts in the middle of a piece, and has to get out of that to be seen.
  Cloud(root, 5, 1.4f, 0.42f, {kDust, kWhite}).speed = {7, 10};
  Spray(root, ParticleLook::Square, 3, 0.4f, 10, {Color::Hex(0xB98A62), Color::Hex(0x8C8190)});
  Flash(root, ParticleLook::Star, 3.6f, 0.1f, kSpark);
}

void CriticalHit(SceneObject& root) {
  Flash(root, ParticleLook::Star, 6.5f, 0.28f, kEmber);
  Flash(root, ParticleLook::Star, 4.2f, 0.24f, kSpark);
  Flash(root, ParticleLook::Ring, 5, 0.3f, kSpark);
  Spray(root, ParticleLook::Star, 7, 1.2f, 13, {kSpark, kWhite});
}

// The Fireball brings a cloud of its own. The second cloud is reshaped into a ring and given a
// high speed, so that dust races outwards around the fire.
void Nuke(SceneObject& root) {
  Fireball(root, 3.4f);
  Flash(root, ParticleLook::Ring, 11, 0.35f, kWhite);
  auto& skirt = Cloud(root, 10, 1.6f, 0.6f, {kDust, kWhite});
  skirt.shape = ParticleSystem::Shape::Ring;
  skirt.radius = 1;
  skirt.speed = {20, 25};
}

// GhostText sits on the root and the text on a child. The text is left empty here, since the
// number differs with each use of the pooled object.
void BuildMoneyNumber(SceneObject& root) {
  root.AddComponent<GhostText>();
  auto& number = Marker(root, "Number").AddComponent<engine::Text>();
  number.fontSize = kMoneyFontSize;
  number.facesCamera = true;
}

}  // namespace

// The colour for BulletType3 stands apart; the other types share one mix of flame and spark.
Color FireColor(BulletType type) {
  return type == BulletType::BulletType3 ? Color::Hex(0x35E0FF) : Mix(kFlame, kSpark, 0.6f);
}

// The returned system is the glow, which the caller hooks to its shot event. Both flashes leave
// world space, so they stay at the mouth while the gun turns.
ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, BulletType type) {
  ParticleSystem& flash = Flash(muzzle, ParticleLook::Glow, 2, 0.12f, FireColor(type));
  flash.worldSpace = false;
  Flash(muzzle, ParticleLook::Star, 2.6f, 0.1f, Mix(FireColor(type), kWhite, 0.8f)).worldSpace = false;
  return flash;
}

// Effects are found by the enum member's name, so renaming a ParticleType renames its template
// too.
void RegisterEffects(Catalog& catalog) {
  const auto add = [&](ParticleType type, engine::Template::Builder build) {
    catalog.particles.particles.emplace_back(engine::EnumName(type), std::move(build));
  };
  add(ParticleType::Default, Poof);
  add(ParticleType::ChibiPopParticle, Pop);
  add(ParticleType::HitDustExplosion, HitDust);
  add(ParticleType::CriticalHit, CriticalHit);
  add(ParticleType::ExplosiveAmmo, [](SceneObject& root) { Fireball(root, 1.8f); });
  add(ParticleType::ExplosiveRocket, [](SceneObject& root) { Fireball(root, 2.5f); });
  add(ParticleType::NukeExplosion, Nuke);
  add(ParticleType::TapBurst, TapBurst);

  catalog.colors.ghostTextColor = kMoney;
  // The pool starts with eight numbers.
  catalog.AddPool(PoolType::GhostText, {"GhostText", BuildMoneyNumber}, kMoneyNumbersAtStart);
}

}  // namespace content
