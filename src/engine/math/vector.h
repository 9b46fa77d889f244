#pragma once

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;
using Quat = glm::quat;  ///< The identity when default-constructed.
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// The direction of `v`; zero when it is not longer than 0.00001.
Vec3 Normalized(Vec3 v);

inline float SqrLength(Vec3 v) { return glm::dot(v, v); }

/// `from` moved straight towards `to` by at most `maxDistance`.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The rotation by Euler angles, applied about z, then x, then y.
Quat Euler(Vec3 degrees);

/// The Euler angles of a rotation, each in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// The rotation that turns +z onto `forward` and +y towards `up`; the identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Along the shorter arc; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

/// The angle brought into [0, 360).
float WrapAngle(float degrees);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
