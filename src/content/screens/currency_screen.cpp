/*
 * Builds the counters for money, gems and tickets, and the icons that fly to them.
 * RegisterCurrencyIcons fills the catalog with pools of icons, while AddCurrencyDisplay puts the
 * counters and the flights on separate layers. Each counter gives StatusBarFieldsController its
 * currency together with the transform of its icon. BrickCounter draws the same plate for other
 * screens, without the button to the shop.
 */
#include "content/screens/currency_screen.h"

#include "content/catalog.h"
#include "content/scenes/layout.h"
#include "content/sounds/sounds.h"
#include "engine/core/random.h"
#include "foundation/framework/pooled_object.h"
#include "panels/hud/counters.h"
#include "panels/hud/money_particle.h"
#include "panels/hud/status_bar_fields_controller.h"

namespace content {
namespace {

using engine::Sprite;

// The controller keeps its own copy of this order. The check stops the build if only one of the
// two is changed.
static_assert(layout::kRaisedCounters == StatusBarFieldsController::kRaisedOrder);

constexpr int kCounterCount = 3;
// Divides the row evenly: 876 / 3 gives each counter a width of 292, at the row's height of 112.
constexpr Vec2 kCounterSize{layout::kCounterRow.size.x / kCounterCount, layout::kCounterRow.size.y};

/// Flights scale an icon by 17 to 27, which makes it 70 to 115 across.
constexpr Vec2 kFlyingIconSize{4.2f, 4.2f};
constexpr float kLaunchTilt = 50;  ///< An icon starts at up to this angle, and rights itself as it flies.

// Takes the function that makes the sprite, not the sprite, and calls it only when an icon is
// built.
engine::Template FlyingIcon(std::string name, Sprite (*sprite)()) {
  return engine::Template::Rect(std::move(name), [sprite](SceneObject& root) {
    root.SetLayer(engine::kUiLayer);
    Picture(root, "Icon", sprite(), {{}, kFlyingIconSize});
    // The seed comes from the object, so an icon draws its tilt once and keeps it, while different
    // icons lean differently.
    const float tilt = engine::RandomGenerator(root.HashCode()).Range(-kLaunchTilt, kLaunchTilt);
    // A flight leaves the icon upright, so the tilt has to be set again each time the icon comes
    // out of the pool.
    root.AddComponent<PoolableObject>().onObjectGetFromPool.Add(root, [&root, tilt] {
      root.Transform().SetLocalEulerAngles({0, 0, tilt});
    });
  });
}

/// A dark plate with the amount, and the icon over its left end. Gives the icon.
SceneObject& DrawCounter(SceneObject& parent, Sprite icon) {
  SceneObject& plate = Picture(parent, "Plate", sprites::Pill(), {{8, 0}, {kCounterSize.x - 52, 72}},
                               palette::kNight.WithAlpha(0.82f))
                           .Object();
  // The plate is 240 wide and runs from -112 to 128 within the counter, while the icon ends at
  // about -54. The inset of 54 starts the text at -58, just where the icon stops.
  Label(plate, "Amount", "0", 42).RectTransform().Stretch({.left = 54, .right = 14});
  return Picture(parent, "Icon", std::move(icon), {{48, 2}, {88, 88}, anchor::kLeft}).Object();
}

StatusBarField AddCounter(SceneObject& row, CurrencyType currency, Sprite sprite, ShopTabButtonTypes tab) {
  const ButtonParts parts =
      MakeButton(Node(row, engine::EnumName(currency) + "Counter", {{}, kCounterSize}), {}, engine::kClear);
  SceneObject& icon = DrawCounter(parts.face, std::move(sprite));
  Picture(icon, "More", sprites::Plus(), {{20, -26}, {38, 38}}, palette::kConfirm);

  auto& counter = parts.object.AddComponent<CurrencyTextController>();
  counter.currencyType = currency;
  counter.shopTabType = tab;
  counter.currencyAreaButton = parts.button;
  parts.button.clicked.Add(&counter, &CurrencyTextController::ActivateShopTabButton);
  return {currency, icon.Transform()};
}

void AddCounters(SceneObject& layer) {
  SceneObject& row = Node(SafeArea(layer), "CounterRow", layout::kCounterRow);
  row.AddComponent<engine::LayoutGroup>().columns = kCounterCount;
  // The entries create the counters as they are evaluated, so their order here is also their order
  // in the row. A further entry needs a higher kCounterCount, which sets both the columns and the
  // width.
  layer.AddComponent<StatusBarFieldsController>().statusBarFields = {
      AddCounter(row, CurrencyType::Money, sprites::Money(), ShopTabButtonTypes::MoneyPacks),
      AddCounter(row, CurrencyType::Gem, sprites::Gem(), ShopTabButtonTypes::GemPacks),
      AddCounter(row, CurrencyType::Ticket, sprites::Ticket(), ShopTabButtonTypes::TicketPacks),
  };
}

void AddFlights(SceneObject& layer) {
  auto& chime = layer.AddComponent<engine::AudioSource>();
  chime.clip = sounds::Chime();
  // The chime is tied to the first icon that arrives, so a flight of several does not repeat it.
  layer.AddComponent<MoneyParticle>().onFirstArrival.Add(&chime, &engine::AudioSource::Play);
}

}  // namespace

void RegisterCurrencyIcons(Catalog& catalog) {
  constexpr int kOneFlight = 8;
  catalog.AddPool(PoolType::CurrencyMoneyParticle, FlyingIcon("MoneyIcon", sprites::Money), kOneFlight);
  catalog.AddPool(PoolType::CurrencyGemParticle, FlyingIcon("GemIcon", sprites::Gem), kOneFlight);
  catalog.AddPool(PoolType::CurrencyTicketParticle, FlyingIcon("TicketIcon", sprites::Ticket), kOneFlight);
  catalog.AddPool(PoolType::CurrencyBrick, FlyingIcon("BrickIcon", sprites::Brick), kOneFlight);
  catalog.AddPool(PoolType::CurrencyGoldParticle, FlyingIcon("GoldIcon", sprites::Gold), 0);
}

// `from` is the anchor in the parent that `at` counts from. The icon that DrawCounter returns is
// not needed here, as no flight field is filled for bricks.
SceneObject& BrickCounter(SceneObject& parent, std::string name, Vec2 at, Vec2 from) {
  SceneObject& bricks = Node(parent, std::move(name), {at, kCounterSize, from});
  DrawCounter(bricks, sprites::Brick());
  bricks.AddComponent<BrickInfoArea>();
  return bricks;
}

void AddCurrencyDisplay(Stage& stage) {
  AddCounters(Layer(stage.canvas, "Counters", layout::kCounters));
  // This layer's order is 11, above the 10 of the raised counters, so the icons stay visible over
  // the counters while a panel that pays is open.
  AddFlights(Layer(stage.canvas, "FlyingIcons", layout::kFlyingIcons));
}

}  // namespace content
