/*
 * Registers the shop's stock and colours and builds the shop panel, with tabs above a scrolling
 * list of sections. RegisterShop has to run before AddShop, which loads both assets by their
 * paths. AddSections stacks the sections from the top down, measures each one once it is filled,
 * and works out the scroll length and the tab ranges from the tops it has collected. The order of
 * kSections ties it all together, since the same index picks the colours, the tab's position and
 * the section's top.
 */
#include "content/screens/shop_screen.h"

#include "content/catalog.h"
#include "content/scenes/layout.h"
#include "content/shop/shop_cards.h"
#include "content/tutorial/hand_model.h"
#include "engine/ui/mask.h"
#include "panels/shop/shop_buttons.h"
#include "panels/shop/shop_canvas.h"
#include "panels/shop/shop_data_manager.h"
#include "panels/shop/shop_hand.h"
#include "panels/shop/shop_markers.h"
#include "panels/shop/shop_tap_menu.h"

namespace content {
namespace {

using engine::Sprite;

constexpr char kStockPath[] = "Shop/Stock";
constexpr char kDataPath[] = "Shop/ShopDataManager";

constexpr float kAwningHeight = 196;
constexpr Vec2 kTabSize{250, 150};
constexpr float kTabRowMiddle = 288;  ///< From the top, like the next.
constexpr float kViewportTop = 396;
constexpr float kHeadingHeight = 250;
constexpr float kGap = 22;

/// How far above its section's top a focus point must lie, for that top to stop at the viewport's.
constexpr float kFocusLift = (kViewportTop + layout::kBannerHeight) / 2 - ShopTapMenu::kFocusInset;

/// A section's tab lights up when its top is this near to the viewport's.
constexpr float kTabLead = 300;

using Offers = std::vector<ShopOffer>;

// There is no list for gems, because AddGoods fills that section from AddGemSources and not from
// the stock.
struct Stock final : engine::Asset {
  PLATFORM_FIELDS((Offers, bundles), (Offers, money), (Offers, tickets));

  void Validate() const {
    platform::Require(!bundles.empty() && !money.empty() && !tickets.empty(), "every section needs an offer");
  }
};

/// In the order of `ShopTabButtonTypes`.
struct Section {
  // The type picks the goods and the tab's icon, while the position in kSections picks the
  // colours, so the two have to agree.
  ShopTabButtonTypes type;
  const char* title;
  const char* note;
  Color color;
};

constexpr std::array kSections{
    Section{ShopTabButtonTypes::PowerUps, "Bundles", "Money and tickets together, for fewer gems",
            palette::kOrange},
    Section{ShopTabButtonTypes::MoneyPacks, "Money", "For more wagons and bigger guns", palette::kConfirm},
    Section{ShopTabButtonTypes::TicketPacks, "Tickets", "Pay for upgrades and boosts without an ad",
            palette::kAdvertisement},
    Section{ShopTabButtonTypes::GemPacks, "Gems", "Never sold: you earn them by playing", palette::kGems}};

/// Spans its parent's width, from that far below its top.
void Band(SceneObject& element, float top, float height) {
  engine::RectTransform& rect = element.RectTransform();
  rect.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  // Offsets count upwards from the parent's top edge, hence the minus signs: a top of 100 and a
  // height of 50 give a lower edge at -150 and an upper one at -100.
  rect.SetOffsets({0, -top - height}, {0, -top});
}

void AddAwning(SceneObject& page) {
  constexpr int kStripes = 21;  // Enough for a screen on its side.
  constexpr float kWidth = 180;
  for (int i = 0; i < kStripes; ++i) {
    // Runs from -10 to 10, so that one stripe is centred and the rest spread evenly to both sides.
    // The first is at x = -1800.
    const int fromMiddle = i - kStripes / 2;
    // Most of a stripe is above the safe area, where it covers a notch.
    const Place place{
        {static_cast<float>(fromMiddle) * kWidth, 0}, {kWidth, 2 * kAwningHeight}, anchor::kTop};
    // The pill is stretched to 180 by 392, so its aspect must not be kept. Even stripes are red,
    // which includes the middle one and both ends.
    Picture(page, "Stripe", sprites::Pill(), place, i % 2 ? Color::Hex(0xFFF3DA) : palette::kRed)
        .preserveAspect = false;
  }
}

/// Fills a section below its heading, and gives the height that this takes.
float AddGoods(SceneObject& section, ShopTabButtonTypes type, const Stock& stock) {
  SceneObject& goods = Node(section, "Goods");
  // The height of 0 is only a start, as fitHeight sets it from the goods. With the pivot at the
  // top, the grid then grows downwards and stays clear of the heading.
  Band(goods, kHeadingHeight, 0);
  goods.RectTransform().SetPivot(anchor::kTop);
  auto& grid = goods.AddComponent<engine::LayoutGroup>();
  grid.spacing = Vec2(kGap);
  grid.fitHeight = true;
  if (type == ShopTabButtonTypes::GemPacks) {
    AddGemSources(goods);
  } else if (type == ShopTabButtonTypes::PowerUps) {
    for (const ShopOffer& offer : stock.bundles) AddWideOffer(goods, offer);
  } else {
    grid.columns = 3;
    for (const ShopOffer& offer : type == ShopTabButtonTypes::MoneyPacks ? stock.money : stock.tickets)
      AddOffer(goods, offer);
  }
  // Arranged at once, because the next line reads the height and the caller needs it to place the
  // section.
  grid.Arrange();
  return goods.RectTransform().Size().y;
}

TapMenuButton& AddTab(SceneObject& bar, int index, const ShopDataManager& data) {
  const Section& section = kSections[index];
  // Centres the tabs in the bar. With four tabs and a step of 262 they are at -393, -131, 131 and
  // 393.
  const float x = (static_cast<float>(index) - (kSections.size() - 1) / 2.f) * (kTabSize.x + 12);
  const Color color = data.ShopColors().GetTabBoxColor(index);
  const ButtonParts parts = BlankButton(bar, std::string(section.title) + "Tab", color, {{x, 0}, kTabSize});
  Picture(parts.face, "Icon", data.ShopSprites().GetTabSprite(section.type), {{0, 32}, {96, 68}});
  Label(parts.face, "Label", section.title, 38, {{0, -28}, {210, 52}});

  auto& tab = parts.object.AddComponent<TapMenuButton>();
  tab.menuType = section.type;
  // The same colour that the tab is built with, so the component can bring it back.
  tab.passiveColor = color;
  tab.image = parts.background;
  tab.button = parts.button;
  return tab;
}

engine::ScrollView& AddScroll(SceneObject& page) {
  SceneObject& view = Backdrop(page, "Sections", {}, {}, engine::kClear).Object();
  // Leaves the top to the awning and the tabs, and the bottom to the banner. The mask hides
  // sections that scroll beyond these edges.
  view.RectTransform().Stretch({.top = kViewportTop, .bottom = layout::kBannerHeight});
  view.AddComponent<engine::Mask>();
  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = Node(view, "Content").RectTransform();
  scroll.content->SetPivot(anchor::kTop);
  return scroll;
}

void AddSections(SceneObject& page, ShopTapMenu& menu, const ShopDataManager& data) {
  const auto stock = engine::resources::Load<Stock>(kStockPath);
  menu.shopScroll = AddScroll(page);
  // The position passed by the event is ignored; the menu is only told that it changed.
  menu.shopScroll->valueChanged.Add(menu, [&menu](Vec2) { menu.OnSliderValueChange(); });
  SceneObject& content = menu.shopScroll->content->Object();

  SceneObject& bar = Node(page, "Tabs", {{0, -kTabRowMiddle}, {1080, kTabSize.y}, anchor::kTop});
  menu.focusImage =
      Picture(bar, "Focus", sprites::Pill(), {{0, -90}, {170, 16}}, palette::kYellow).RectTransform();

  std::vector<float> tops;
  float top = 0;
  for (int i = 0; i < std::ssize(kSections); ++i) {
    const Section& info = kSections[i];
    SceneObject& section =
        Picture(content, std::string(info.title) + "Section", {}, {}, data.ShopColors().GetSkyBGColor(i))
            .Object();
    SceneObject& ribbon =
        Picture(section, "Ribbon", sprites::Ribbon(), {{0, -100}, {620, 140}, anchor::kTop}, info.color)
            .Object();
    Label(ribbon, "Title", info.title, 58, {{0, 16}, {420, 90}});
    Caption(section, "Note", info.note, 38, {{0, -204}, {1000, 54}, anchor::kTop});

    // The height is known only after the goods are in, so the section is placed afterwards. Goods
    // 600 high give 250 + 600 + 44 = 894.
    const float height = kHeadingHeight + AddGoods(section, info.type, *stock) + 2 * kGap;
    Band(section, top, height);
    // Replaces the band for the last section, so that it reaches down to the content's end
    // whatever its own goods need.
    if (i == std::ssize(kSections) - 1) section.RectTransform().Stretch({.top = top});
    // Stores this section's top and moves on to the next one: heights of 900 and 800 give the tops
    // 0, 900 and 1700.
    tops.push_back(std::exchange(top, top + height));

    TapMenuButton& tab = AddTab(bar, i, data);
    tab.focusPoint = Node(section, "FocusPoint", {{0, kFocusLift}, {1, 1}, anchor::kTop}).RectTransform();
    menu.tabButtons.emplace_back(tab);
  }

  // The last section fills the viewport, so the content travels equally far on every screen.
  const float travel = tops.back();
  // The size is relative to the viewport, so the content is higher than it by exactly the travel.
  // The last section starts at that depth and is left one viewport high.
  content.RectTransform().SetSizeDelta({0, travel});
  // Scroll positions run from 1 at the top to 0 at the bottom. With a travel of 3000, a top at
  // 1200 gives 1 - 900 / 3000 = 0.7, and the first section gets 1.1, which takes in the very top.
  // The ranges all start at 0 and so contain one another; going backwards puts the narrowest
  // first, and a search that stops at the first match then finds the right section.
  for (int i = std::ssize(kSections) - 1; i >= 0; --i) {
    menu.tapRangeInfo.push_back({kSections[i].type, 0, 1 - (tops[i] - kTabLead) / travel});
  }
}

void BuildScrollHint(SceneObject& root) {
  PlaceAt(root, {{120, -200}, {100, 100}});
  auto& hint = root.AddComponent<ShopHand>();
  hint.animator = PointingHand(root);
  hint.hand = hint.animator->Transform();
}

}  // namespace

void RegisterShop() {
  AddAsset(kStockPath, platform::LoadAssetFile<Stock>("assets/shop.json"));
  auto& data = AddAsset<ShopDataManager>(kDataPath);
  // Matched to kSections by index, so a new section needs its picture here at the same position.
  const std::array previews{Sprite::Icon("🎁"), sprites::Money(), sprites::Ticket(), sprites::Gem()};
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    // Added in the order of kSections, because AddSections and AddTab ask for these colours by
    // index. One colour serves twice, paler behind the section and darker on the tab.
    data.shopColors.skyColors.push_back(Mix(kSections[i].color, engine::kWhite, 0.68f));
    data.shopColors.tabColors.push_back(kSections[i].color.Shaded(0.85f));
    data.shopSprites.tabBackGround.push_back({kSections[i].type, previews[i]});
  }
}

void AddShop(Stage& stage) {
  const auto data = engine::resources::Load<ShopDataManager>(kDataPath);
  SceneObject& layer = Layer(stage.canvas, "ShopPanel", layout::kShop);
  layer.AddComponent<ShopManager>();
  layer.AddComponent<ShopCanvas>().shopDataManager = data;
  SceneObject& panel = Backdrop(layer, "Panel", {}, {}, Color::Hex(0x40305E)).Object();
  // Only the panel is switched off. The layer stays active with the components that manage the
  // shop, and the page is built under the hidden panel.
  panel.SetActive(false);
  layer.AddComponent<ShopSliderManager>().shopSliderPanel = panel;

  SceneObject& page = SafeArea(panel);
  auto& menu = page.AddComponent<ShopTapMenu>();
  // The menu gets a template made from the builder function, not a hand that is already on the
  // page.
  menu.shopHand = engine::Template::Rect("ScrollHint", BuildScrollHint);
  AddAwning(page);
  AddSections(page, menu, *data);
  IconButton(page, "Close", sprites::Cross(), palette::kRed, layout::kSettingsButton)
      .object.AddComponent<ShopExitButton>();

  // The button that leads to the shop stands in the left column, outside the shop's layer, so
  // hiding the panel does not affect it.
  const ButtonParts button =
      MenuButton(stage.leftColumn, "Shop", Sprite::Icon("🛍"), "Shop", palette::kYellow);
  LockOverlay(button.face);
  button.object.AddComponent<UIShopButton>();
}

}  // namespace content
