#pragma once

#include "engine/math/vector.h"

/// The part of `VectorExt` that converts between sizes. After `To`, each letter names a component of the
/// result: `ToXY0(Vec2)` and its like give a `Vec3`, `ToXZ(Vec3)` and its like a `Vec2`.
namespace BroventGames::VectorExt {

template <int N>
float Pick(glm::vec<N, float> v, char letter) {
  return letter == '0' ? 0 : letter == '1' ? 1 : v[letter - 'X'];
}

// clang-format off
#define BROVENT_WIDEN3(a, b, c) \
  inline engine::Vec3 To##a##b##c(engine::Vec2 v) { return {Pick(v, *#a), Pick(v, *#b), Pick(v, *#c)}; }
#define BROVENT_WIDEN2(a, b) \
  BROVENT_WIDEN3(a, b, X) BROVENT_WIDEN3(a, b, Y) BROVENT_WIDEN3(a, b, 0) BROVENT_WIDEN3(a, b, 1)
#define BROVENT_WIDEN(a) BROVENT_WIDEN2(a, X) BROVENT_WIDEN2(a, Y) BROVENT_WIDEN2(a, 0) BROVENT_WIDEN2(a, 1)

#define BROVENT_NARROW2(a, b) \
  inline engine::Vec2 To##a##b(engine::Vec3 v) { return {Pick(v, *#a), Pick(v, *#b)}; }
#define BROVENT_NARROW(a) \
  BROVENT_NARROW2(a, X) BROVENT_NARROW2(a, Y) BROVENT_NARROW2(a, Z) BROVENT_NARROW2(a, 0) BROVENT_NARROW2(a, 1)

BROVENT_WIDEN(X) BROVENT_WIDEN(Y) BROVENT_WIDEN(0) BROVENT_WIDEN(1)
BROVENT_NARROW(X) BROVENT_NARROW(Y) BROVENT_NARROW(Z) BROVENT_NARROW(0) BROVENT_NARROW(1)
// clang-format on

#undef BROVENT_WIDEN3
#undef BROVENT_WIDEN2
#undef BROVENT_WIDEN
#undef BROVENT_NARROW2
#undef BROVENT_NARROW

}  // namespace BroventGames::VectorExt
