/*
 * Turns the gift cards of a JSON file into assets and builds the calendar panel that shows them.
 * RegisterDailyGifts stores an item for each card, and one settings asset that holds the week's
 * frame and a template for either card size. AddDailyGift then builds the panel around an empty
 * scroll list and hands its parts to the component. The week's slots and the card templates both
 * name their kind by StoreButtonType, so a change to one needs the same change in the other.
 */
#include "content/screens/daily_gift_screen.h"

#include <fmt/format.h>

#include "content/catalog.h"
#include "content/kit/gift_pack.h"
#include "content/scenes/layout.h"
#include "panels/gifts/daily_gift_item_scriptable.h"
#include "panels/gifts/daily_gift_panel.h"
#include "panels/gifts/daily_gift_product.h"
#include "panels/uikit/tween_controller.h"

namespace content {
namespace {

constexpr float kGap = 22;
constexpr int kCardsInLine = 3;
constexpr Vec2 kSmallCard{270, 310};
// Three cards and the two gaps between them: 3 * (270 + 22) - 22 = 854. One gap comes off because
// nothing follows the third card.
constexpr Vec2 kWideCard{kCardsInLine * (kSmallCard.x + kGap) - kGap, 320};
// Two lines of small cards, each with a gap below it, then the wide card: 2 * (310 + 22) + 320 =
// 984.
constexpr Vec2 kWeekSize{kWideCard.x, 2 * (kSmallCard.y + kGap) + kWideCard.y};
constexpr float kHeaderHeight = 64;

/// The card's body and its heading, for today or for any other day.
SceneObject& DayFace(SceneObject& card, std::string name, Color body, Color header) {
  SceneObject& face = Picture(card, std::move(name), sprites::Tile(), {}, body).Object();
  // Reads the card's size, so the card must be placed before its faces are made. A small card
  // gives a heading of 270 - 28 = 242, which is 14 in from either side.
  const Vec2 size{card.RectTransform().Size().x - 28, kHeaderHeight};
  SceneObject& heading = Picture(face, "Heading", sprites::RoundedBox(),
                                 {{0, -14 - kHeaderHeight / 2}, size, anchor::kTop}, header)
                             .Object();
  Label(heading, "Day", "", 42);
  face.SetActive(false);
  return face;
}

void AddRays(SceneObject& parent, Place place) {
  auto& turning = Picture(parent, "Rays", sprites::SunRays(), place).Object().AddComponent<TweenController>();
  turning.rotationAxis = RotationAxis::Z;
  turning.rotationSpeed = -24;
}

struct CardLayout {
  Vec2 size;
  Color header;
  Place picture;
  Place description;
  float fontSize;
};

engine::Template CardTemplate(const CardLayout& layout) {
  // Takes the layout by copy: the reference leads to a local of RegisterDailyGifts, which is gone
  // once that returns, while the template lives on.
  return engine::Template::Rect("GiftCard", [layout](SceneObject& root) {
    PlaceAt(root, {{}, layout.size});
    auto& card = root.AddComponent<DailyGiftProduct>();
    card.passiveDayGO = DayFace(root, "OtherDay", Mix(engine::kWhite, layout.header, 0.16f), layout.header);
    card.activeDayGO = DayFace(root, "Today", palette::kYellow, palette::kOrange);
    AddRays(*card.activeDayGO, {layout.picture.at, {260, 260}});
    // The rays are added after the heading, so they are moved to the front of the child list to be
    // drawn behind it.
    card.activeDayGO->Transform().Find("Rays")->SetSiblingIndex(0);
    card.productIconImage = Picture(root, "Picture", {}, layout.picture);
    card.giftDescriptionText = Caption(root, "Gift", "", layout.fontSize, layout.description);
    SceneObject& seal = Picture(root, "Claimed", sprites::RoundButton(),
                                {layout.picture.at + Vec2(66, -16), {96, 96}}, palette::kConfirm)
                            .Object();
    Picture(seal, "Tick", sprites::CheckMark(), {{0, 4}, {62, 62}});
    card.checkmarkGO = seal;
  });
}

/// Six days in two lines, and the seventh across the whole width.
void BuildWeek(SceneObject& root) {
  PlaceAt(root, {{}, kWeekSize});
  SceneObject& days = Node(root, "Days");
  auto& grid = days.AddComponent<engine::LayoutGroup>();
  grid.columns = kCardsInLine;
  grid.spacing = Vec2(kGap);
  // Keeps the grid clear of the last day: 984 - (320 + 22) leaves 642, just two lines of 310 and
  // the gap between them.
  days.RectTransform().Stretch({.bottom = kWideCard.y + kGap});
  SceneObject& lastDay = Node(root, "LastDay", {{0, kWideCard.y / 2}, kWideCard, anchor::kBottom});
  root.AddComponent<ProductTemplate>().slots = {{days.Transform(), StoreButtonType::Small, 2 * kCardsInLine},
                                                {lastDay.Transform(), StoreButtonType::FullView, 1}};
}

}  // namespace

void RegisterDailyGifts() {
  for (const GiftPack& card : platform::LoadAssetFile<std::vector<GiftPack>>("assets/daily_gifts.json")) {
    auto& item = AddAsset<DailyGiftItemScriptable>(
        fmt::format("{}/{}", DailyGiftItemScriptable::kResourceFolder, card.name));
    item.productName = card.name;
    item.productIcon = card.Picture();
    item.giftDescription = card.Describe();
    item.giftData = card.gifts;
  }

  const CardLayout small{kSmallCard, palette::kTeal, {{0, -2}, {195, 150}}, {{0, -108}, {240, 60}}, 44};
  const CardLayout wide{kWideCard, palette::kGems, {{-180, -32}, {273, 210}}, {{170, -32}, {380, 210}}, 52};
  auto& settings = AddAsset<DailyGiftPanelSettings>(DailyGiftPanelSettings::kResourcePath);
  settings.productTemplatePrefab = engine::Template::Rect("Week", BuildWeek);
  settings.storeButtons = {
      {PurchaseType::Daily_Products,
       {{StoreButtonType::Small, CardTemplate(small)}, {StoreButtonType::FullView, CardTemplate(wide)}}}};
}

void AddDailyGift(Stage& stage) {
  // One gap of margin on each side of the week, so the view is 898 by 1028.
  constexpr Vec2 kViewSize{kWeekSize.x + 2 * kGap, kWeekSize.y + 2 * kGap};
  SceneObject& layer = Layer(stage.canvas, "DailyGift", layout::kCalendar);
  const PanelParts parts = Panel(layer, "Daily Gift", palette::kPink, {980, 1440});
  Caption(parts.card, "Hint", "Come back every day for a bigger gift!", 36,
          {{0, -136}, {860, 56}, anchor::kTop});

  auto& panel = layer.AddComponent<DailyGiftPanel>();
  panel.dimeBG = parts.dimmer;
  panel.panelGO = parts.card;
  // The offset is to the view's centre, so its upper edge stays 164 below the card's top whatever
  // the week's height. The lower edge falls at 1192 of 1440, 23 above the Claim button.
  panel.contentTR =
      ScrollList(parts.card, "Weeks", {{0, -164 - kViewSize.y / 2}, kViewSize, anchor::kTop}, 1, Vec2(kGap))
          .content;
  panel.claimButton =
      TextButton(parts.card, "Claim", "Claim", palette::kConfirm, {{0, 150}, {460, 150}, anchor::kBottom})
          .button;
}

}  // namespace content
