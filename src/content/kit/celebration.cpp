/*
 * Sets up two decorations for reward screens, turning rays and a confetti burst. Both run on real
 * time, so they keep moving while the game is paused.
 */
#include "content/kit/celebration.h"

#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

namespace content {

engine::Image& TurningRays(SceneObject& parent, Place place, Color color) {
  constexpr float kSecondsPerTurn = 24;
  engine::Image& rays = Picture(parent, "Rays", sprites::SunRays(), place, color);
  auto& animator = rays.Object().AddComponent<engine::Animator>();
  animator.realTime = true;
  // One turn takes 24 seconds, or 15 degrees a second. The negative angle turns the rays
  // clockwise.
  animator.Add("Turn", kSecondsPerTurn).Looping().Spin(rays.Transform(), {0, 0, -360});
  return rays;
}

engine::ParticleSystem& Confetti(SceneObject& parent, Vec2 at, float lean) {
  SceneObject& popper = Node(parent, "Confetti", {at, {1, 1}});
  // The sign is reversed because a positive angle about z leans to the left.
  popper.Transform().SetLocalEulerAngles({0, 0, -lean});

  auto& paper = popper.AddComponent<engine::ParticleSystem>();
  paper.realTime = true;
  paper.worldSpace = false;
  // Two bursts, 80 pieces in all, make the shower less uniform than a single one.
  paper.bursts = {{0.2f, 50}, {0.45f, 30}};
  paper.shape = engine::ParticleSystem::Shape::Cone;
  paper.coneAngle = 24;
  paper.lifetime = {2.6f, 4};
  paper.speed = {1200, 3800};
  // Strong drag brakes the fast start, after which gravity takes over and the paper sinks.
  paper.drag = 2.4f;
  paper.gravity = 800;
  paper.size = {26, 44};
  paper.sizeOverLife = {{{0.85f, 1}, {1, 0}}};
  paper.spin = {-240, 240};
  paper.flutter = 1.5f;
  paper.look = engine::ParticleLook::Square;
  paper.colors = {palette::kRed,  palette::kYellow, palette::kConfirm, palette::kAdvertisement,
                  palette::kPink, palette::kGems,   engine::kWhite};
  return paper;
}

}  // namespace content
