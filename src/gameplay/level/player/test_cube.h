#pragma once

#include <vector>

#include "engine/scene/component.h"

/// For trying out a path.
class test_cube final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Transform>> points;

  /// Goes round and round through the points from the first one, facing ahead. Without points it stops.
  void Move();
};
