/*
 * Casts a ray from the pointer through the main camera, places a burst where it lands and plays a
 * sound at a varied pitch. The two are independent: without a camera or a landing point the sound
 * still plays.
 */
#include "gameplay/hud/tap_feedback.h"

#include <optional>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/play_effect.h"

namespace {

/// Where the ray first meets a standing piece, or else the ground.
std::optional<engine::Vec3> Landing(const engine::Ray& ray, float farthest) {
  if (const auto hit = engine::physics::Raycast(ray, farthest, engine::LayerBit(Shatter::kLayer))) {
    return hit->point;
  }
  if (ray.direction.y >= 0) return std::nullopt;
  // The ground is the plane y = 0. From a height of 20 with a direction y of -0.5, it is met 40
  // units along.
  const float distance = -ray.origin.y / ray.direction.y;
  if (distance > farthest) return std::nullopt;
  return ray.At(distance);
}

}  // namespace

void TapFeedback::Show() {
  if (const auto camera = engine::Camera::Main()) {
    const engine::Ray ray = camera->ScreenPointToRay(engine::input::PointerPosition());
    if (const auto landing = Landing(ray, farthest))
      PlayEffect(ParticleType::TapBurst, *landing, burstSeconds);
  }
  if (!sound) return;
  sound->pitch = pitches.Range(1 - pitchSpread, 1 + pitchSpread);
  sound->Play();
}
