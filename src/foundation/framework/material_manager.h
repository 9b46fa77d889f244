#pragma once

#include <vector>

#include "engine/render/material.h"
#include "foundation/framework/scriptable_base.h"
#include "foundation/state/enums.h"

struct MaterialData {
  MaterialInfoType materialType = MaterialInfoType::Default;
  std::vector<engine::MaterialPtr> mats;
};

/// The looks of one kind of item.
struct MaterialContainer {
  ItemType itemType = ItemType::Turret;
  std::vector<MaterialData> materialData;

  /// Those of the first entry of that type, or none.
  std::vector<engine::MaterialPtr> GetMaterials(MaterialInfoType materialType) const;
};

class MaterialManager final : public ScriptableBase {
 public:
  std::vector<MaterialContainer> materialContainer;

  /// The first container of that type, or an empty one.
  MaterialContainer GetMaterialContainer(ItemType itemType) const;
};
