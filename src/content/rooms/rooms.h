#pragma once

#include "engine/math/curve.h"
#include "panels/collection/collection_module_settings.h"

namespace content {

inline constexpr const char* kRoomSettingsPath = "Collection/Settings";
inline constexpr const char* kStarPricesPath = "Collection/StarPrices";

/// A room's extent on the canvas.
inline constexpr engine::Vec2 kRoomSize{860, 700};

struct StarPrices final : engine::Asset {
  engine::Curve curve;
};

/// The rooms and the price curve of assets/rooms.json.
void RegisterRooms();

}  // namespace content
