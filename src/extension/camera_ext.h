#pragma once

#include <string_view>
#include <utility>

#include "engine/render/camera.h"

namespace BroventGames::CameraExt {

using CameraRef = engine::Ref<engine::Camera>;

/// Layers, given as a mask or by the name of one.
struct Layers {
  engine::LayerMask bits;

  Layers(engine::LayerMask layerMask) : bits(layerMask) {}
  Layers(const std::convertible_to<std::string_view> auto& layerName)
      : bits(engine::LayerBit(engine::LayerNamed(layerName))) {}
};

inline void LayerCullingShow(CameraRef camera, Layers layers) { camera->cullingMask |= layers.bits; }
inline void LayerCullingHide(CameraRef camera, Layers layers) { camera->cullingMask &= ~layers.bits; }
inline void LayerCullingToggle(CameraRef camera, Layers layers) { camera->cullingMask ^= layers.bits; }

/// Whether it shows any of them.
inline bool LayerCullingIncludes(CameraRef camera, Layers layers) {
  return (camera->cullingMask & layers.bits) != 0;
}

/// Shows them when none is shown, or hides them when any is.
void LayerCullingToggle(CameraRef camera, Layers layers, bool isOn);

/// The world x of an orthographic view's left and right edges, each moved inwards by the offset.
std::pair<float, float> CalculateBorders(CameraRef gameCamera, float cameraBorderOffset);
engine::Vec2 CalculateBorder(CameraRef gameCamera, float cameraBorderOffset);

}  // namespace BroventGames::CameraExt
