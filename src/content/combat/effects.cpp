#include "content/combat/effects.h"

#include "content/catalog.h"
#include "content/kit/model.h"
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
using Range = ParticleSystem::Range;

constexpr Color kSpark = Color::Hex(0xFFE95C);
constexpr Color kFlame = Color::Hex(0xFF9A1F);
constexpr Color kEmber = Color::Hex(0xF2482B);
constexpr Color kSmoke = Color::Hex(0x6E6578);
constexpr Color kDust = Color::Hex(0xF3E4C8);
constexpr Color kMoney = Color::Hex(0xFFF27A);
constexpr float kMoneyFontSize = 1.5f;  ///< World units.
constexpr int kMoneyNumbersAtStart = 8;

/// One layer of an effect. The first lies on the effect's root, and the later ones below it.
ParticleSystem& Burst(SceneObject& root, ParticleLook look, int count, Range size, Range lifetime,
                      Range speed) {
  SceneObject& object = root.GetComponent<ParticleSystem>() ? Marker(root, "Layer") : root;
  auto& layer = object.AddComponent<ParticleSystem>();
  layer.playOnAwake = false;
  layer.duration = 0.1f;
  layer.bursts = {{0, count}};
  layer.look = look;
  layer.size = size;
  layer.lifetime = lifetime;
  layer.speed = speed;
  return layer;
}

/// Puffs that burst out, slow down and shrink away. `reach` is about the radius of the whole cloud.
ParticleSystem& Cloud(SceneObject& root, int count, float reach, float seconds, std::vector<Color> colors) {
  auto& cloud = Burst(root, ParticleLook::Puff, count, {reach * 0.7f, reach * 1.1f},
                      {seconds * 0.65f, seconds}, {reach * 2.5f, reach * 4.5f});
  cloud.radius = reach * 0.25f;
  cloud.drag = 6;
  cloud.gravity = -reach * 3;
  cloud.spin = {-90, 90};
  cloud.colors = std::move(colors);
  cloud.sizeOverLife = {{{0, 0.45f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}}};
  return cloud;
}

/// Small bits that fly off and fall.
ParticleSystem& Spray(SceneObject& root, ParticleLook look, int count, float size, float speed,
                      std::vector<Color> colors) {
  auto& spray = Burst(root, look, count, {size * 0.6f, size}, {0.35f, 0.6f}, {speed * 0.5f, speed});
  spray.shape = ParticleSystem::Shape::Cone;
  spray.coneAngle = 75;
  spray.gravity = 20;
  spray.spin = {-400, 400};
  spray.colors = std::move(colors);
  spray.sizeOverLife = {{{0.6f, 1}, {1, 0}}};
  return spray;
}

/// One picture that swells and fades.
ParticleSystem& Flash(SceneObject& root, ParticleLook look, float size, float seconds, Color color) {
  auto& flash = Burst(root, look, 1, {size}, {seconds}, {0});
  flash.colors = {color};
  flash.colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
  flash.sizeOverLife = {{{0, 0.4f}, {0.4f, 0.85f}, {1, 1}}};
  return flash;
}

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

void Nuke(SceneObject& root) {
  Fireball(root, 3.4f);
  Flash(root, ParticleLook::Ring, 11, 0.35f, kWhite);
  auto& skirt = Cloud(root, 10, 1.6f, 0.6f, {kDust, kWhite});
  skirt.shape = ParticleSystem::Shape::Ring;
  skirt.radius = 1;
  skirt.speed = {20, 25};
}

void BuildMoneyNumber(SceneObject& root) {
  root.AddComponent<GhostText>();
  auto& number = Marker(root, "Number").AddComponent<engine::Text>();
  number.fontSize = kMoneyFontSize;
  number.facesCamera = true;
}

}  // namespace

Color FireColor(BulletType type) {
  return type == BulletType::BulletType3 ? Color::Hex(0x35E0FF) : Mix(kFlame, kSpark, 0.6f);
}

ParticleSystem& AddMuzzleFlash(SceneObject& muzzle, BulletType type) {
  ParticleSystem& flash = Flash(muzzle, ParticleLook::Glow, 2, 0.12f, FireColor(type));
  flash.worldSpace = false;
  Flash(muzzle, ParticleLook::Star, 2.6f, 0.1f, Mix(FireColor(type), kWhite, 0.8f)).worldSpace = false;
  return flash;
}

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

  catalog.colors.ghostTextColor = kMoney;
  catalog.AddPool(PoolType::GhostText, {"GhostText", BuildMoneyNumber}, kMoneyNumbersAtStart);
}

}  // namespace content
