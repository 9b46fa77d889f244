#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/render/renderer.h"

ENGINE_ENUM(GunColor, (Red, 0), (Green, 1), (Blue, 2), (Orange, 3), (Pink, 4), (Grey, 5));

struct GunModelVariantHolder {
  GunColor color = GunColor::Blue;
  std::vector<engine::MeshPtr> modelMeshes;  ///< One for each filter.
};

/// Swaps a gun's meshes for those of another colour.
class GunModelVariant final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::MeshFilter>> modelMeshFilters;
  GunColor currentGunColor = GunColor::Blue;
  std::vector<GunModelVariantHolder> gunModelVariantContainer;

  /// Filters for which that colour has no mesh keep theirs.
  void SetModelVariant(GunColor color);
  void OnCurrentGunColorChanged() { SetModelVariant(currentGunColor); }
};
