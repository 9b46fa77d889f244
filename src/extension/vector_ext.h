#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "engine/tween/tween_handle.h"
#include "extension/vector_swizzles.h"

ENGINE_ENUM(RotateConeAxis, (X, 0), (Y, 1), (Z, 2));

/// Angles are degrees unless they are called radians. Only operations that take a reference change their
/// argument.
namespace BroventGames::VectorExt {

using engine::Vec2;
using engine::Vec3;

// For both sizes.

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
Vec<N> Abs(Vec<N> v) {
  return glm::abs(v);
}

/// Halves go to the even neighbour.
template <int N>
Vec<N> Round(Vec<N> v) {
  for (int i = 0; i < N; ++i) v[i] = std::nearbyint(v[i]);
  return v;
}

template <int N>
Vec<N> Ceil(Vec<N> v) {
  return glm::ceil(v);
}

template <int N>
Vec<N> Floor(Vec<N> v) {
  return glm::floor(v);
}

/// `t` is clamped to [0, 1].
template <int N>
Vec<N> LerpTo(Vec<N> v, Vec<N> towards, float t) {
  return v + (towards - v) * std::clamp(t, 0.f, 1.f);
}

template <int N>
float Dot(Vec<N> a, Vec<N> b) {
  return glm::dot(a, b);
}

template <int N>
float DistanceSqr(Vec<N> a, Vec<N> b) {
  return glm::dot(a - b, a - b);
}

template <int N>
float Distance(Vec<N> a, Vec<N> b) {
  return glm::distance(a, b);
}

template <int N>
Vec<N> Towards(Vec<N> from, Vec<N> to) {
  return to - from;
}

// In the plane.

inline Vec2 SetX(Vec2 v, float newX) { return {newX, v.y}; }
inline Vec2 ReturnX(Vec2 v, float xValue) { return SetX(v, xValue); }
inline Vec2 SetY(Vec2 v, float newY) { return {v.x, newY}; }
inline Vec2 AddX(Vec2 v, float addX) { return {v.x + addX, v.y}; }
inline Vec2 AddY(Vec2 v, float addY) { return {v.x, v.y + addY}; }
inline Vec2 Multiply(Vec2 a, Vec2 b) { return a * b; }
inline Vec2 Divide(Vec2 a, Vec2 b) { return a * (1.f / b); }

/// From 0 to 180; 0 when a vector has no length.
float Angle(Vec2 a, Vec2 b);

// In space.

inline Vec3 SetXNoRef(Vec3 v, float value) { return {value, v.y, v.z}; }
inline Vec3 SetYNoRef(Vec3 v, float value) { return {v.x, value, v.z}; }
inline Vec3 SetZNoRef(Vec3 v, float value) { return {v.x, v.y, value}; }
inline Vec3 AddXNoRef(Vec3 v, float value) { return SetXNoRef(v, v.x + value); }
inline Vec3 AddYNoRef(Vec3 v, float value) { return SetYNoRef(v, v.y + value); }
inline Vec3 AddZNoRef(Vec3 v, float value) { return SetZNoRef(v, v.z + value); }

inline Vec3 ReturnMultByCoeffXY(Vec3 v, Vec2 coeffXY) { return v * Vec3(coeffXY, 1); }
inline Vec3 ReturnMultByCoeffXY(Vec3 v, float coeffX, float coeffY) {
  return ReturnMultByCoeffXY(v, {coeffX, coeffY});
}
inline Vec3 ReturnMultByCoeff2D(Vec3 v, float coeff) { return ReturnMultByCoeffXY(v, coeff, coeff); }

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline Vec3 Reflect(Vec3 v, Vec3 byNormal) { return glm::reflect(v, byNormal); }
inline Vec3 GetMiddlePoint(Vec3 first, Vec3 second) { return (first + second) * 0.5f; }
inline void Multiply(Vec3& v, Vec3 other) { v *= other; }
inline void Zero(Vec3& v) { v = {}; }

/// Less than 0.01 apart.
inline bool SafeEqual(Vec3 a, Vec3 b) { return static_cast<double>(DistanceSqr(a, b)) < 0.0001; }

/// The bounds of each axis may come in either order.
Vec3 Clamp(Vec3 v, Vec3 min, Vec3 max);
inline void ClampRef(Vec3& v, Vec3 min, Vec3 max) { v = Clamp(v, min, max); }

/// Turns the direction evenly while the length changes linearly; `t` is clamped to [0, 1].
Vec3 SlerpTo(Vec3 v, Vec3 towards, float t);

/// Each angle goes the shortest way; `t` is clamped to [0, 1].
Vec3 AngleLerpNoRef(Vec3 start, Vec3 finish, float t);
inline void AngleLerpRef(Vec3& start, Vec3 finish, float t) { start = AngleLerpNoRef(start, finish, t); }

Vec3 RotateX(Vec3 v, float radians);
Vec3 RotateY(Vec3 v, float radians);
Vec3 RotateZ(Vec3 v, float radians);

/// `direction` turned about the y axis, times `radius`.
Vec3 GetRotatedPosition(float angle, float radius, Vec3 direction);

/// A fan of unit directions `perAngle` apart, centred on the origin direction. Throws `ArgumentError` for
/// a count below 1 or an unknown axis.
std::vector<Vec3> GetConeDirections(Vec3 originDirection, int directionCount, float perAngle,
                                    RotateConeAxis rotateAxis);

/// Three whole angles from 0 to 359.
Vec3 RandomRotation();

/// A tween of a value of its own, which goes to `onValueUpdated`.
engine::Tween To(Vec3 currentPos, Vec3 targetPos, float tweenTime, engine::Action<Vec3> onValueUpdated = {});

}  // namespace BroventGames::VectorExt
