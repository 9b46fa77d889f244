/*
 * Checks a pack of currency gifts, draws its picture and words its description. A pack with one
 * gift is shown as a heap of that currency's icon, and a pack with several as a present with a row
 * of icons at its foot. Picture relies on Validate's rules: at least one gift, and a heap from 1
 * to kLargestHeap.
 */
#include "content/kit/gift_pack.h"

#include <fmt/format.h>

#include "content/kit/painter.h"
#include "content/kit/sprites.h"
#include "extension/calc_utils.h"
#include "panels/hud/money_particle.h"

namespace content {
namespace {

using engine::Sprite;
using engine::Vec2;

constexpr Vec2 kPictureSize{260, 200};

void Paste(Painter& painter, const Sprite& sprite, Vec2 centre, float size) {
  // The longer side becomes `size` and the proportions stay: a sprite of 200 by 100 pasted at 150
  // covers 150 by 75.
  const Vec2 fitted = sprite.Size() * size / std::max(sprite.Size().x, sprite.Size().y);
  painter.Paste(sprite, engine::Rect::MinMax(centre - fitted / 2.f, centre + fitted / 2.f));
}

/// The middles of a heap's pieces, from the back to the front.
std::vector<Vec2> HeapPlaces(int count) {
  switch (count) {
    case 2:
      return {{100, 120}, {158, 82}};
    case 3:
      return {{78, 118}, {182, 118}, {130, 78}};
    case 4:
      return {{130, 136}, {68, 104}, {192, 104}, {130, 70}};
    case 5:
      return {{92, 130}, {168, 130}, {68, 92}, {192, 92}, {130, 68}};
    default:
      // Serves six pieces, and would serve any larger count with six as well, so raising
      // kLargestHeap needs a new case.
      return {{130, 138}, {92, 118}, {168, 118}, {68, 88}, {192, 88}, {130, 64}};
  }
}

}  // namespace

Sprite CurrencyIcon(GiftType type) {
  // Whatever is neither Gem nor Ticket gets the money icon, so a gift that is not a currency must
  // be ruled out beforehand.
  return type == GiftType::Gem      ? sprites::Gem()
         : type == GiftType::Ticket ? sprites::Ticket()
                                    : sprites::Money();
}

Sprite CurrencyHeap(GiftType type, int count) {
  // The name holds both the type and the count, so two different heaps never go by one name.
  return PaintedSprite(fmt::format("Heap/{}/{}", engine::EnumName(type), count), kPictureSize,
                       [=](Painter& painter) {
                         if (count <= 1) return Paste(painter, CurrencyIcon(type), kPictureSize / 2.f, 165);
                         // Later pieces are painted over earlier ones, which is why the places run
                         // from back to front.
                         for (const Vec2& place : HeapPlaces(count))
                           Paste(painter, CurrencyIcon(type), place, count == 2 ? 150 : 124);
                       });
}

void GiftPack::Validate() const {
  platform::Require(!name.empty() && !gifts.empty(), "a pack needs a name and a gift");
  platform::Require(heap >= 1 && heap <= kLargestHeap, "heap must be from 1 to 6");
  for (const GiftData& gift : gifts) {
    platform::Require(CurrencyOf(gift.giftType) != CurrencyType::None && gift.value >= 1,
                      "a gift must be at least 1 of Money, Gem or Ticket");
  }
}

Sprite GiftPack::Picture() const {
  if (gifts.size() == 1) return CurrencyHeap(gifts.front().giftType, heap);
  // The gifts are copied into the painter, so it does not depend on this pack still being there.
  return PaintedSprite("Present/" + name, kPictureSize, [gifts = gifts](Painter& painter) {
    Paste(painter, Sprite::Icon("🎁"), {130, 112}, 172);
    // The icons' middles run from 46 to 214: two gifts are 168 apart, three are 84 apart. At 88
    // wide, the outer icons end 2 short of the edges. One gift would divide by zero, but has
    // returned above.
    const float step = 168.f / static_cast<float>(gifts.size() - 1);
    for (float x = 46; const GiftData& gift : gifts) {
      // The exchange yields the current x and moves it on for the next gift.
      Paste(painter, CurrencyIcon(gift.giftType), {std::exchange(x, x + step), 44}, 88);
    }
  });
}

// Money reads as a dollar amount without a noun. Other gifts add an "s" from 2 upwards, as in "1
// Gem" and "2 Gems". Lines are parted by a break, with none at the end.
std::string GiftPack::Describe() const {
  std::string text;
  for (const GiftData& gift : gifts) {
    if (!text.empty()) text += '\n';
    const std::string amount = BroventGames::CalcUtils::FormatNumber(gift.value, ".");
    const bool plural = gift.value >= 2;
    text += gift.giftType == GiftType::Money
                ? "$" + amount
                : fmt::format("{} {}{}", amount, engine::EnumName(gift.giftType), plural ? "s" : "");
  }
  return text;
}

}  // namespace content
