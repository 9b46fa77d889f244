#pragma once

#include <vector>

#include "engine/core/resources.h"
#include "engine/render/mesh.h"
#include "foundation/state/enums.h"
#include "foundation/state/wagon_data.h"

/// There is one for each level that can still be merged.
ENGINE_ENUM(WagonColor, (Purple, 0), (Blue, 1), (Aqua, 2), (Yellow, 3), (Orange, 4), (Red, 5));

struct TrainMeshVariant {
  WagonColor wagonColor = WagonColor::Purple;
  std::vector<engine::MeshPtr> wagonMeshes;
};

struct WagonContainer {
  PLATFORM_FIELDS((WagonType, wagonType), (std::vector<WagonData>, wagonData));  // By level.

  void Validate() const;
};

/// The damage and the gun of each wagon level.
struct WagonSettings final : engine::Asset {
  PLATFORM_FIELDS((std::vector<WagonContainer>, wagonContainer));

  /// An empty record below level 0, and the last entry beyond the table.
  WagonData GetWagonData(WagonType type, int level) const;

  void Validate() const;
};
