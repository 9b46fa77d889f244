/*
 * Builds effects out of one-shot particle layers that share a base and differ in motion, colour
 * and size over life. Burst picks the object for a layer and sets what the layers have in common;
 * Cloud, Spray and Flash then adjust the system it returns. AddTrail stands apart and gives an
 * object a ribbon instead.
 */
#include "content/kit/particles.h"

#include "content/kit/model.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::kWhite;
using engine::ParticleLook;
using engine::ParticleSystem;
using engine::SceneObject;
using Range = ParticleSystem::Range;

ParticleSystem& Burst(SceneObject& root, ParticleLook look, int count, Range size, Range lifetime,
                      Range speed) {
  // The root takes one particle system; once it has that, a further layer gets a child of its own.
  // The first call therefore decides which layer is the one to play.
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

}  // namespace

ParticleSystem& Cloud(SceneObject& root, int count, float reach, float seconds, std::vector<Color> colors) {
  // Sizes and speeds scale with `reach`, so a cloud keeps its proportions: a reach of 2 gives
  // puffs of 1.4 to 2.2 at speeds of 5 to 9.
  auto& cloud = Burst(root, ParticleLook::Puff, count, {reach * 0.7f, reach * 1.1f},
                      {seconds * 0.65f, seconds}, {reach * 2.5f, reach * 4.5f});
  cloud.radius = reach * 0.25f;
  cloud.drag = 6;
  // The opposite sign to Spray's gravity, so puffs drift up where bits fall.
  cloud.gravity = -reach * 3;
  cloud.spin = {-90, 90};
  cloud.colors = std::move(colors);
  cloud.sizeOverLife = {{{0, 0.45f}, {0.25f, 1}, {0.6f, 0.85f}, {1, 0}}};
  return cloud;
}

ParticleSystem& Spray(SceneObject& root, ParticleLook look, int count, float size, float speed,
                      std::vector<Color> colors) {
  auto& spray = Burst(root, look, count, {size * 0.6f, size}, {0.35f, 0.6f}, {speed * 0.5f, speed});
  spray.shape = ParticleSystem::Shape::Cone;
  spray.coneAngle = 75;
  spray.gravity = 20;
  spray.spin = {-400, 400};
  spray.colors = std::move(colors);
  // The shrinking is left to the last 40% of a bit's life.
  spray.sizeOverLife = {{{0.6f, 1}, {1, 0}}};
  return spray;
}

ParticleSystem& Flash(SceneObject& root, ParticleLook look, float size, float seconds, Color color) {
  auto& flash = Burst(root, look, 1, {size}, {seconds}, {0});
  flash.colors = {color};
  flash.colorOverLife = {kWhite, kWhite, kWhite.WithAlpha(0)};
  flash.sizeOverLife = {{{0, 0.4f}, {0.4f, 0.85f}, {1, 1}}};
  return flash;
}

void AddTrail(SceneObject& object, Color head, Color tail, float width, float seconds) {
  auto& trail = object.AddComponent<engine::TrailRenderer>();
  trail.startColor = head;
  // Only the tail's hue counts; its own alpha is replaced.
  trail.endColor = tail.WithAlpha(0);
  trail.startWidth = width;
  trail.endWidth = width / 3;
  trail.lifetime = seconds;
}

}  // namespace content
