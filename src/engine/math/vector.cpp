/*
 * Implements the vector, angle and rotation helpers. Degrees come in and go out, while the work in
 * between is done in radians. `Normalized` gives zero for a vector too short to have a direction,
 * and the rotation builders test for that before they use an axis.
 */
#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3();
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // The test for zero prevents a division by zero when `maxDistance` is negative.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // `basis[2]` is where the rotation takes +z. Its horizontal length is the cosine of x, and near
  // zero it no longer tells y from z.
  const double level = std::hypot(basis[2].x, basis[2].z);
  glm::dvec3 radians{std::atan2(-basis[2].y, level), 0, 0};
  if (level > 1e-5) {
    radians.y = std::atan2(basis[2].x, basis[2].z);
    radians.z = std::atan2(basis[0].y, basis[1].y);
  } else {
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    radians.y = std::atan2(-basis[0].z, basis[0].x);
  }
  const auto wrap = [](double angle) {
    const auto degrees = static_cast<float>(glm::degrees(angle));
    // Without this, rounding noise such as -0.00001 would wrap to almost 360.
    return std::abs(degrees) < 1e-4f ? 0 : WrapAngle(degrees);
  };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == Vec3() ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3()) return {};
  Vec3 x = Normalized(glm::cross(up, z));
  // `forward` is parallel to `up`, so another axis has to supply the right-hand direction.
  // Straight up with the default `up` gives x = (1, 0, 0).
  if (x == Vec3()) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, std::clamp(t, 0.f, 1.f)));
}

float WrapAngle(float degrees) {
  float wrapped = std::fmod(degrees, 360.f);
  if (wrapped < 0) wrapped += 360;
  // A tiny negative angle plus 360 can round to exactly 360, which lies outside the range.
  return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float delta = WrapAngle(to - from);
  // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
  return delta > 180 ? delta - 360 : delta;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 basis = glm::mat3_cast(rotation);
  // Scaling the columns of the rotation applies the scale along the object's own axes, before it
  // turns.
  return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace engine
