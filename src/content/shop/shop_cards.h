#pragma once

#include "content/kit/gift_pack.h"
#include "content/kit/widgets.h"

/// The cards on the shop's shelves.
namespace content {

/// One entry of assets/shop.json.
struct ShopOffer {
  PLATFORM_FIELDS((GiftPack, goods), (std::string, info),  // Its {0} receives the first gift's amount.
                  (int, price));                           // Gems.

  void Validate() const {
    goods.Validate();
    platform::Require(price > 0, "price must be positive");
  }
};

/// A card named after its goods, with a button "Buy". Three fit in a row.
void AddOffer(SceneObject& shelf, const ShopOffer& offer);

/// The same across the whole row.
void AddWideOffer(SceneObject& shelf, const ShopOffer& offer);

/// Rows that tell where gems come from.
void AddGemSources(SceneObject& shelf);

}  // namespace content
