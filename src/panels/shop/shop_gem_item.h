#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/gift_data.h"

/// What a gem item looks like and what it gives.
struct ShopFrameInfo {
  engine::Sprite frameSprite;
  engine::Sprite iconSprite;
  std::string frameTitleText;
  engine::Color frameTitleColor = engine::kWhite;
  std::string productInfoText;     ///< Its {0} receives the first gift's amount.
  std::vector<GiftData> giftData;  ///< At least one. Only currencies are paid.
};

/// Goods that are bought with gems.
class ShopGemItem final : public engine::Component {
 public:
  ::ShopFrameInfo shopFrameInfo;
  int gemAmount = 0;  ///< The price.
  engine::Ref<engine::Button> gemButton;
  engine::Ref<engine::Text> frameTitleText;
  engine::Ref<engine::Text> productInfoText;
  engine::Ref<engine::Text> gemPriceText;
  engine::Ref<engine::Image> productImage;
  engine::Ref<engine::Image> frameImage;

  const ::ShopFrameInfo& ShopFrameInfo() const { return shopFrameInfo; }

 private:
  void OnCreate() override;
  void Buy();
};
