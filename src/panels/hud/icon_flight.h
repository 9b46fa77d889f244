#pragma once

#include <functional>

#include "engine/core/delegate.h"
#include "engine/scene/transform.h"

/// The bowed flight of an icon across the canvas, in real time. The icon grows and rights itself on the way.
struct IconFlight {
  float scale = 1;  ///< The icon's final local scale.
  int dir = 1;      ///< The path bows to the left when this is negative, else to the right.
  float speed = 1;  ///< At 1 the flight takes a second.

  /// Puts the icon on the interface's layer at `start`, at its starting size.
  void Prepare(engine::Transform& icon, engine::Vec3 start) const;

  /// From where the icon is. An exception from `onArrival` is logged and goes no further.
  void Launch(engine::Transform& icon, engine::Vec3 target, engine::Owner owner,
              std::function<void()> onArrival) const;
};
