/*
 * Turns the travel since the last frame into axle angles: 1 unit on a radius of 0.5 gives 2
 * radians, about 115 degrees.
 */
#include "gameplay/train/rolling_wheels.h"

#include <utility>

void RollingWheels::OnLateFrame() {
  const engine::Vec3 position = Transform().Position();
  // Sideways movement drops out, and a car that backs up gives a negative value.
  const float rolled = glm::dot(position - std::exchange(lastPosition, position), Transform().Forward());
  for (const Axle& axle : axles) {
    const engine::Quat turn = engine::AngleAxis(glm::degrees(rolled / axle.radius), engine::kRight);
    axle.pivot->SetLocalRotation(glm::normalize(axle.pivot->LocalRotation() * turn));
  }
}
