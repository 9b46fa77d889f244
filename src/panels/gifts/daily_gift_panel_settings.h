#pragma once

#include <vector>

#include "engine/scene/object_template.h"

enum class PurchaseType { Daily_Products };

/// The sizes of card.
enum class StoreButtonType { Small, Medium, FullView, Large, CustomFullView };

struct StoreButtonData {
  StoreButtonType storeButtonType = StoreButtonType::Small;
  engine::Template buttonPrefab;
};

struct PurchasableItemButton {
  PurchaseType purchaseType = PurchaseType::Daily_Products;
  std::vector<StoreButtonData> buttonData;
};

/// The templates from which the calendar is put together.
class DailyGiftPanelSettings final : public engine::Asset {
 public:
  static constexpr char kResourcePath[] = "DailyGiftPanelSetting";

  engine::Template productTemplatePrefab;  ///< Has a `ProductTemplate` with room for at least one card.
  std::vector<PurchasableItemButton> storeButtons;

  const engine::Template& ProductTemplatePrefab() const { return productTemplatePrefab; }

  /// A new card of that size; empty when there is no such template.
  engine::Ref<engine::SceneObject> GetProductButton(PurchaseType purchaseType, StoreButtonType buttonType,
                                                    engine::Ref<engine::Transform> parent) const;
};
