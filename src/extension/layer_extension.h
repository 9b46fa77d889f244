#pragma once

#include <string_view>

#include "engine/scene/layers.h"

namespace BroventGames::LayerExtension {

/// The mask becomes that layer alone.
inline void SetLayer(engine::LayerMask& layerMask, std::string_view layerName) {
  layerMask = engine::LayerBit(engine::LayerNamed(layerName));
}

/// The mask becomes every other layer.
inline void IgnoreLayer(engine::LayerMask& layerMask, std::string_view layerName) {
  layerMask = ~engine::LayerBit(engine::LayerNamed(layerName));
}

}  // namespace BroventGames::LayerExtension
