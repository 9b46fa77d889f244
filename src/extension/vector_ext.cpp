/*
 * Vector arithmetic for angles, interpolation, rotation and tweens. Parameters are taken by value,
 * so functions that write to them change only their own copy.
 */
#include "extension/vector_ext.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "extension/errors.h"
#include "extension/float_ext.h"

namespace BroventGames::VectorExt {

float Angle(Vec2 a, Vec2 b) {
  const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine slightly past 1, where `acos` would give NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max) {
  for (int i = 0; i < 3; ++i) FloatExt::Clamp(v[i], min[i], max[i]);
  return v;
}

Vec3 SlerpTo(Vec3 v, Vec3 towards, float t) {
  const Vec3 from = engine::Normalized(v);
  const Vec3 to = engine::Normalized(towards);
  // A vector without length has no direction to turn from or to, so the blend becomes a straight
  // one.
  if (from == Vec3() || to == Vec3()) return LerpTo(v, towards, t);
  const float length = glm::mix(glm::length(v), glm::length(towards), std::clamp(t, 0.f, 1.f));
  // Halfway from (2, 0, 0) to (0, 4, 0) this gives a vector of length 3 at 45 degrees.
  return engine::Slerp({}, engine::Quat(from, to), t) * from * length;
}

Vec3 AngleLerpNoRef(Vec3 start, Vec3 finish, float t) {
  // From 350 to 10 the difference is 20, so halfway gives 360; the sum is not wrapped.
  for (int i = 0; i < 3; ++i) start[i] += engine::DeltaAngle(start[i], finish[i]) * std::clamp(t, 0.f, 1.f);
  return start;
}

Vec3 RotateX(Vec3 v, float radians) { return glm::angleAxis(radians, engine::kRight) * v; }
Vec3 RotateY(Vec3 v, float radians) { return glm::angleAxis(radians, engine::kUp) * v; }
Vec3 RotateZ(Vec3 v, float radians) { return glm::angleAxis(radians, engine::kForward) * v; }

Vec3 GetRotatedPosition(float angle, float radius, Vec3 direction) {
  return RotateY(direction, glm::radians(angle)) * radius;
}

std::vector<Vec3> GetConeDirections(Vec3 originDirection, int directionCount, float perAngle,
                                    RotateConeAxis rotateAxis) {
  // The order must match the values of `RotateConeAxis`, which serve as indices. A negative value
  // turns into a huge index and fails the same check.
  constexpr std::array kRotations{RotateX, RotateY, RotateZ};
  const auto axis = static_cast<std::size_t>(rotateAxis);
  if (directionCount < 1) throw ArgumentError("A cone needs at least one direction");
  if (axis >= kRotations.size()) throw ArgumentError("A cone cannot turn about that axis");

  std::vector<Vec3> directions;
  for (int i = 0; i < directionCount; ++i) {
    // Steps lie evenly around zero: with 10 degrees between them, three directions turn by -10, 0
    // and 10, and four by -15, -5, 5 and 15.
    const float steps = static_cast<float>(i) - static_cast<float>(directionCount - 1) / 2;
    directions.push_back(
        kRotations[axis](engine::Normalized(originDirection), glm::radians(perAngle * steps)));
  }
  return directions;
}

Vec3 RandomRotation() {
  // Each axis is drawn independently, which does not spread the resulting orientations evenly.
  const auto angle = [] { return static_cast<float>(engine::random::Range(0, 360)); };
  return {angle(), angle(), angle()};
}

engine::Tween To(Vec3 currentPos, Vec3 targetPos, float tweenTime, engine::Action<Vec3> onValueUpdated) {
  return engine::tween::Value(engine::Owner::Nobody(), currentPos, targetPos, tweenTime,
                              std::move(onValueUpdated));
}

}  // namespace BroventGames::VectorExt
