/*
 * Emits particles in single or repeating cycles and turns the living ones into camera-facing
 * quads. `OnLateFrame` advances the clock, has `EmitBetween` spawn what fell due since the last
 * frame, and then removes the dead. A particle is stored only as it was born: `PoseOf` and
 * `Submit` derive its place, size and colour from its age. `Restart` therefore moves the start of
 * the cycle and leaves the clock alone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Keeps the loop in `OnLateFrame` moving forward when a looping system has a duration of 0.
constexpr float kShortestCycle = 0.01f;

struct ParticleSeeds : RandomGenerator {};

// Needs `t` from 0 to 1. With three stops, 0.75 gives place 1.5, halfway between the second and
// the third; at 1 the upper index is held at the last stop.
Color GradientAt(const std::vector<Color>& stops, float t) {
  if (stops.empty()) return kWhite;
  const float place = t * static_cast<float>(stops.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], glm::fract(place));
}

float ScaleOf(const Transform& transform) {
  const Vec3 scale = glm::abs(transform.Scale());
  return std::max(scale.x, scale.y);
}

}  // namespace

void ParticleSystem::Play() {
  for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>(Inactive::Include))
    system->Restart();
}

void ParticleSystem::OnCreate() { random = RandomGenerator(Global<ParticleSeeds>().Next()); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

void ParticleSystem::Restart() {
  emitting = true;
  cycleStart = clock;
  owed = 0;
}

// Emission waits until here, so that an effect can be played first and put in its place afterwards.
void ParticleSystem::OnLateFrame() {
  if (!IsPlaying()) return;
  const double before = clock;
  clock += realTime ? time::RealFrameDelta() : time::FrameDelta();

  const float cycle = std::max(duration, kShortestCycle);
  // One frame may span several cycles. Looping with a duration of 1, a frame from 0.9 to 1.2 emits
  // for 0.9 to 1, then for 0 to 0.2 of the next cycle.
  while (emitting) {
    const auto elapsed = static_cast<float>(clock - cycleStart);
    EmitBetween(std::max(0.f, static_cast<float>(before - cycleStart)), std::min(elapsed, cycle));
    if (elapsed < cycle) break;
    cycleStart += cycle;
    emitting = loop;
  }
  // Comes after the emission so that particles born and expired within one frame go too, and age /
  // lifetime stays below 1 for the rest.
  std::erase_if(particles, [this](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to) {
  for (const Burst& burst : bursts) {
    // Half-open, so that a burst on the border of two frames fires once; one timed at the cycle's
    // end or later does not fire.
    if (burst.time < from || burst.time >= to) continue;
    for (int i = 0; i < burst.count; ++i) Spawn(cycleStart + burst.time);
  }
  // Spreads births over the frame and carries the remainder over. At a rate of 10 over 0.25 s, 2.5
  // are owed: two are born 0.15 and 0.05 s before `to`, and 0.5 is kept.
  for (owed += rate * (to - from); owed >= 1; --owed) Spawn(cycleStart + to - (owed - 1) / rate);
}

void ParticleSystem::Spawn(double birth) {
  const float bearing = Draw({0, 2 * kPi});
  const Vec3 outwards(std::cos(bearing), 0, std::sin(bearing));
  const float rise = shape == Shape::Sphere ? Draw({-1, 1})
                     : shape == Shape::Cone ? Draw({std::cos(glm::radians(coneAngle)), 1})
                                            : 0;
  const Vec3 direction = outwards * std::sqrt(1 - rise * rise) + kUp * rise;
  // The root evens out the density over a disc: a draw of 0.25 reaches half the radius, which
  // holds a quarter of the area.
  const float reach = shape == Shape::Ring ? radius : radius * std::sqrt(random.Value());

  Particle particle{
      .birth = birth,
      .origin = (shape == Shape::Sphere ? direction : outwards) * reach,
      .velocity = direction * Draw(speed),
      .color = colors.empty() ? kWhite : colors[random.Range(0, static_cast<int>(colors.size()))],
      .scale = 1,
      .lifetime = Draw(lifetime),
      .size = Draw(size),
      .rotation = Draw(rotation),
      .spin = Draw(spin),
  };
  // In world space the transform is applied once, at birth; otherwise `PoseOf` applies the current
  // one each time.
  if (worldSpace) particle = InWorld(particle);
  particles.push_back(particle);
}

ParticleSystem::Particle ParticleSystem::InWorld(Particle particle) const {
  particle.scale = ScaleOf(Transform());
  particle.origin = Transform().ToWorldPoint(particle.origin);
  particle.velocity = Transform().ToWorldDirection(particle.velocity) * particle.scale;
  return particle;
}

ParticleSystem::Pose ParticleSystem::PoseOf(const Particle& stored) const {
  const Particle particle = worldSpace ? stored : InWorld(stored);
  const float age = AgeOf(particle);
  // How far a unit of speed and a unit of acceleration have carried it against the drag.
  const float coasted = drag > 0 ? -std::expm1(-drag * age) / drag : age;
  // The integral of `coasted` over the age: at drag 1 and age 1 they are about 0.37 and 0.63. The
  // case without drag avoids a division by zero.
  const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
  const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(age / particle.lifetime);
  return {particle.origin + particle.velocity * coasted - kUp * (gravity * particle.scale * fallen),
          particle.size * particle.scale * growth / 2};
}

Bounds ParticleSystem::Bounds() const {
  auto bounds =
      engine::Bounds::Around(particles.empty() ? Transform().Position() : PoseOf(particles[0]).center);
  for (const Particle& particle : particles) {
    const Pose pose = PoseOf(particle);
    bounds.Enclose(engine::Bounds::Around(pose.center, Vec3(2 * pose.radius)));
  }
  return bounds;
}

void ParticleSystem::Submit(render::DrawList& list) const {
  if (particles.empty()) return;
  const render::Surface surface = CurrentSurface();
  const render::View& view = list.view;
  const Rect cell = render::AtlasCell(look);

  for (const Particle& particle : particles) {
    const float age = AgeOf(particle);
    const Pose pose = PoseOf(particle);
    // It shows the near side of its ball, and so is not cut off by the wall that it was born on.
    const Vec3 center = pose.center + view.TowardsEye(pose.center) * pose.radius;
    const float angle = glm::radians(particle.rotation + particle.spin * age);
    // The cosine narrows the quad and, below 0, turns it over; the rotation shifts its phase, so
    // that particles with different rotations do not flutter in step.
    const float tilt = flutter == 0 ? 1 : std::cos(2 * kPi * flutter * age + particle.rotation);
    const Vec3 across = (view.right * std::cos(angle) + view.up * std::sin(angle)) * pose.radius;
    const Vec3 along = glm::cross(view.forward, across) * tilt;
    const Rgba color = render::EffectColor(
        particle.color * GradientAt(colorOverLife, age / particle.lifetime), surface, glow);
    list.AddQuad({{{center - across - along, cell.PointAt({0, 0}), color},
                   {center - across + along, cell.PointAt({0, 1}), color},
                   {center + across + along, cell.PointAt({1, 1}), color},
                   {center + across - along, cell.PointAt({1, 0}), color}}});
  }
}

}  // namespace engine
