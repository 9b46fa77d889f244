/*
 * Fills a shop item's texts and images from its frame info once, then sells its gifts for gems
 * whenever the button is pressed.
 */
#include "panels/shop/shop_gem_item.h"

#include "extension/calc_utils.h"
#include "extension/string_ext.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "panels/hud/money_particle.h"

void ShopGemItem::OnCreate() {
  frameTitleText->text = shopFrameInfo.frameTitleText;
  frameTitleText->color = shopFrameInfo.frameTitleColor;
  // at(0) throws when giftData is empty, so an item needs one gift even to be shown.
  const std::string amount = BroventGames::CalcUtils::FormatNumber(shopFrameInfo.giftData.at(0).value, ".");
  productInfoText->text = BroventGames::StringExt::FormatWith(shopFrameInfo.productInfoText, amount);
  productImage->sprite = shopFrameInfo.iconSprite;
  frameImage->sprite = shopFrameInfo.frameSprite;
  gemPriceText->text = std::to_string(gemAmount);
  gemButton->clicked.Add(this, &ShopGemItem::Buy);
}

void ShopGemItem::Buy() {
  // A balance equal to the price is enough: 50 gems buy an item of 50 and leave 0.
  if (PrefManager::GetGem() < gemAmount)
    return ActionManager::ShowToastMessage(ConstantUtils::NO_CURRENCY_GEM);
  PrefManager::ChangeGem(-gemAmount);
  MoneyParticle::Instance()->FlyGifts(shopFrameInfo.giftData,
                                      {.from = productImage->Transform().Position(), .scaleFactor = 17});
}
