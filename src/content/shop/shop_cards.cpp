/*
 * Builds the shop's cards and the rows that tell where gems come from. `AddOffer` and
 * `AddWideOffer` differ only in the measurements they pass to `AddCard`, which creates the parts
 * and hands them to a `ShopGemItem` along with the offer's data. The gem source rows are plain
 * pictures and texts without such a component.
 */
#include "content/shop/shop_cards.h"

#include "panels/shop/shop_gem_item.h"

namespace content {
namespace {

using engine::Sprite;

// Three cards of 320 take 960 of this, which leaves 44 for the two gaps between them.
constexpr float kRowWidth = 1004;

struct CardLayout {
  Vec2 size;
  float titleSize;
  float infoSize;
  Place title;
  Place picture;
  Place info;
  Place button;
};

void AddCard(SceneObject& shelf, const ShopOffer& offer, const CardLayout& layout) {
  SceneObject& card = Node(shelf, offer.goods.name, {{}, layout.size});
  auto& item = card.AddComponent<ShopGemItem>();
  item.gemAmount = offer.price;
  // The card's texts and main pictures are created empty below; what belongs in them travels in
  // this structure and in the price.
  item.shopFrameInfo = {.frameSprite = sprites::Tile(),
                        .iconSprite = offer.goods.Picture(),
                        .frameTitleText = offer.goods.name,
                        .frameTitleColor = palette::kInk,
                        .productInfoText = offer.info,
                        .giftData = offer.goods.gifts};
  item.frameImage = Picture(card, "Frame", {});
  // Centred on the picture and created before it, so that it shines from behind in either layout.
  Picture(card, "Glow", sprites::Glow(), {layout.picture.at, {270, 270}}, palette::kYellow.WithAlpha(0.75f));
  item.productImage = Picture(card, "Picture", {}, layout.picture);
  item.frameTitleText = Caption(card, "Title", "", layout.titleSize, layout.title);
  item.productInfoText = Label(card, "Info", "", layout.infoSize, layout.info);
  item.productInfoText->color = palette::kYellow;

  const ButtonParts buy = BlankButton(card, "Buy", palette::kGems, layout.button);
  item.gemButton = buy.button;
  // The gem ends at -35 and the price starts at -31, so they do not touch, and together they fit
  // the narrower button of 270.
  Picture(buy.face, "Gem", sprites::Gem(), {{-66, 7}, {62, 62}});
  item.gemPriceText = Label(buy.face, "Price", "", 52, {{34, 7}, {130, 70}});
}

void AddGemSource(SceneObject& shelf, const char* icon, std::string title, std::string text) {
  SceneObject& row = Picture(shelf, "GemSource", sprites::Tile(), {{}, {kRowWidth, 250}}).Object();
  // The icon ends 210 from the row's left edge and the texts begin at 252.
  Picture(row, "Icon", Sprite::Icon(icon), {{130, 4}, {160, 160}, anchor::kLeft});
  Caption(row, "Title", std::move(title), 54, {{110, 64}, {720, 70}}).alignment =
      engine::TextAnchor::MiddleLeft;
  Caption(row, "Text", std::move(text), 38, {{110, -32}, {720, 120}}).alignment =
      engine::TextAnchor::MiddleLeft;
}

}  // namespace

void AddOffer(SceneObject& shelf, const ShopOffer& offer) {
  // The picture's sides keep the ratio 1.3, as do the wide card's 299 by 230 and the hoard's 338
  // by 260; change both sides together.
  AddCard(shelf, offer,
          {.size = {320, 440},
           .titleSize = 38,
           .infoSize = 56,
           .title = {{0, 178}, {280, 54}},
           .picture = {{0, 66}, {221, 170}},
           .info = {{0, -46}, {280, 72}},
           .button = {{0, -142}, {270, 112}}});
}

void AddWideOffer(SceneObject& shelf, const ShopOffer& offer) {
  // The picture stands on the left, and the texts and the button share a column centred at 160.
  AddCard(shelf, offer,
          {.size = {kRowWidth, 320},
           .titleSize = 52,
           .infoSize = 48,
           .title = {{160, 108}, {620, 70}},
           .picture = {{-320, 6}, {299, 230}},
           .info = {{160, 32}, {620, 70}},
           .button = {{160, -76}, {300, 120}}});
}

void AddGemSources(SceneObject& shelf) {
  SceneObject& hoard = Node(shelf, "Hoard", {{}, {kRowWidth, 350}});
  // Drawn behind the gems, and at 380 a little taller than the hoard's 350, so the rays reach 15
  // past it above and below.
  Picture(hoard, "Rays", sprites::SunRays(), {{}, {380, 380}});
  Picture(hoard, "Gems", CurrencyHeap(GiftType::Gem, kLargestHeap), {{}, {338, 260}});
  AddGemSource(shelf, "🏆", "Achievements", "Smash, earn and boost, then claim your gems under Goals.");
  AddGemSource(shelf, "🎁", "Daily Gift", "Come back every day. The seventh gift holds the most gems.");
}

}  // namespace content
