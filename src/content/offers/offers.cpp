/*
 * Builds the offers listed in assets/offers.json when RegisterOffers is called. An entry supplies
 * the type, texts and colour, while the icon follows from the type alone through IconOf, which
 * serves both the offer asset and the dial of its timer. The type's enum name also goes into the
 * asset path and the names of the timer sprites, so entries need distinct types to keep those
 * apart. The timer sprites join the catalog in file order.
 */
#include "content/offers/offers.h"

#include <fmt/format.h>

#include "content/catalog.h"
#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "extension/errors.h"
#include "extension/string_ext.h"
#include "foundation/state/constant_utils.h"
#include "panels/offers/offer_scriptable.h"
#include "platform/data/record.h"

namespace content {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

struct OfferEntry {
  PLATFORM_FIELDS((OfferType, type, OfferType::None), (std::string, buttonName), (std::string, title),
                  (std::string, description), (Color, color));

  void Validate() const {
    platform::Require(type != OfferType::None, "type must name an offer");
    platform::Require(!buttonName.empty() && !title.empty(), "buttonName and title must not be empty");
    // A trial run whose result is dropped. It passes two arguments, so "{0} for {1}s" goes
    // through, while "{2}" finds no argument and ends in the Require below.
    try {
      BroventGames::StringExt::FormatWith(description, 0, 0);
    } catch (const BroventGames::FormatError&) {
      platform::Require(false, "description may hold no placeholders but {0} and {1}");
    }
  }
};

void PaintGoldenCannon(Painter& painter) {
  constexpr auto kDeepGold = Color::Hex(0xE8940F);
  constexpr auto kPaleGold = Color::Hex(0xFFF3A6);
  constexpr float kOutline = 8;
  const Ink gold = Ink::Vertical(70, kDeepGold, 190, Color::Hex(0xFFE45C));
  // The barrel's parts are laid out level about y = 125 and turned round one shared pivot, so they
  // stay aligned; change the angle here, not part by part.
  const auto raised = [](const Shape& part) { return part.Turned(26, {100, 115}); };
  const Vec2 hub{105, 72};

  painter.Outlined(raised(Shape::Circle({26, 125}, 14)), gold, kOutline);
  painter.Outlined(
      raised(Shape::Circle({80, 125}, 46) | Shape::Polygon({{80, 79}, {215, 93}, {215, 157}, {80, 171}})),
      gold, kOutline);
  painter.Fill(raised(Shape::Capsule({72, 150}, {180, 142}, 7)), kPaleGold);
  painter.Outlined(raised(Shape::Box({202, 82, 30, 86}, 12)), gold, kOutline);
  painter.Outlined(Shape::Circle(hub, 52), palette::kYellow, kOutline);
  painter.Fill(Shape::Circle(hub, 37), kDeepGold.Shaded(0.7f));
  // The star's points reach 44, past the dark disc's 37, so the spokes run into the yellow rim
  // without a gap.
  painter.Fill(Shape::Star(hub, 44, 11, 6), palette::kYellow);
  painter.Outlined(Shape::Star({52, 200}, 32, 10, 4), engine::kWhite, 4);
  painter.Outlined(Shape::Star({212, 70}, 24, 8, 4), engine::kWhite, 4);
}

Sprite IconOf(OfferType offer) {
  switch (offer) {
    case OfferType::AutoTap:
      return Sprite::Icon("👆");
    case OfferType::Income:
      return sprites::Money();
    case OfferType::GoldenGun:
      return PaintedSprite("GoldenCannon", {250, 250}, PaintGoldenCannon);
    case OfferType::DamageBoost:
      return Sprite::Icon("💥");
    case OfferType::Airstrike:
      return Sprite::Icon("🚁");
    // None leaves the switch and gets an empty sprite. With no default case, compilers can warn
    // when a new offer type has no icon.
    case OfferType::None:
      break;
  }
  return {};
}

DropItemTimerSprite TimerSprites(const OfferEntry& entry) {
  constexpr Vec2 kSize{120, 120};
  const std::string name(engine::EnumName(entry.type));
  // Both painters capture copies, so they do not depend on the entry outliving this call. The icon
  // is centred on the dial: 28 + 64 + 28 = 120.
  const auto paintDial = [icon = IconOf(entry.type), kSize](Painter& painter) {
    painter.Fill(Shape::Circle(kSize / 2.f, 59), palette::kNight);
    painter.Paste(icon, {28, 28, 64, 64});
  };
  const auto paintRing = [color = entry.color, kSize](Painter& painter) {
    painter.Fill(Shape::Ring(kSize / 2.f, 54, 12), color);
  };
  return {entry.type, PaintedSprite(name + "TimerDial", kSize, paintDial),
          PaintedSprite(name + "TimerRing", kSize, paintRing)};
}

}  // namespace

void RegisterOffers(Catalog& catalog) {
  for (const OfferEntry& entry : platform::LoadAssetFile<std::vector<OfferEntry>>("assets/offers.json")) {
    auto& offer = AddAsset<OfferScriptable>(
        fmt::format("{}/{}", ConstantUtils::RW_OFFERS_SC_PATH, engine::EnumName(entry.type)));
    offer.offerType = entry.type;
    offer.offerIcon = offer.offerRelatedButtonIcon = IconOf(entry.type);
    offer.offerPanelRWButtonIcon = offer.offerRelatedButtonSprite = sprites::Button();
    offer.bgColor = entry.color;
    offer.offerTitle = entry.title;
    offer.offerDescription = entry.description;
    offer.buttonName = entry.buttonName;
    catalog.sprites.dropItemTimerSprites.push_back(TimerSprites(entry));
  }
}

}  // namespace content
