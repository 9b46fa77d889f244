/*
 * Stores for each of 32 layers a mask of those it ignores, written both ways so that the order of
 * a pair does not matter; zeroed masks let all collide.
 */
#pragma once

#include <array>

#include "engine/scene/layers.h"

namespace engine::physics::detail {

/// Which layers block and trigger which.
class LayerMatrix {
 public:
  bool Collide(int a, int b) const { return !(ignored[a & 31] & LayerBit(b)); }

  void Set(int a, int b, bool collide) {
    SetOneWay(a, b, collide);
    SetOneWay(b, a, collide);
  }

 private:
  void SetOneWay(int a, int b, bool collide) {
    LayerMask& row = ignored[a & 31];
    row = collide ? row & ~LayerBit(b) : row | LayerBit(b);
  }

  std::array<LayerMask, 32> ignored{};
};

}  // namespace engine::physics::detail
