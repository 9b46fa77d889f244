/*
 * Turns assets/upgrades.json into one IncrementButtonScriptable for each IncrementButtonType, with
 * an icon painted in code. RegisterUpgrades has to run before LoadUpgrade, which looks the asset
 * up under the same path; PathOf is the one place that forms it. The icons are drawn from the
 * bottom left with y upwards, and the two that show wagons share PaintWagon.
 */
#include "content/train/upgrades.h"

#include <algorithm>

#include "content/catalog.h"
#include "content/kit/painter.h"
#include "content/kit/palette.h"
#include "engine/core/log.h"
#include "gameplay/upgrades/increment_button_scriptable.h"
#include "platform/data/record.h"

namespace content {
namespace {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

struct UpgradeEntry {
  PLATFORM_FIELDS((IncrementButtonType, buttonType), (Vec2, levelBorder), (Vec2, targetValueBorder),
                  (int, roundValue, 1),
                  (std::vector<Vec2>, curve));  // From [0, 0] to [1, 1]; its last slope goes on for ever.

  void Validate() const {
    // The levels must rise strictly, while the target values may stay level: {5, 5} passes there,
    // but {0, 5} does not, as the first must be above zero.
    platform::Require(levelBorder.x < levelBorder.y, "levelBorder must rise");
    platform::Require(targetValueBorder.x > 0 && targetValueBorder.x <= targetValueBorder.y,
                      "targetValueBorder must be positive and must not fall");
    platform::Require(roundValue > 0, "roundValue must be positive");
    // Flags two neighbours if x fails to grow or y falls. Equal x would make a step without a
    // slope, so {0.5, 0.5}, {0.5, 1} is refused, while a flat stretch is allowed. A single key has
    // no neighbours to flag, hence the separate test of the size.
    const auto outOfOrder = [](Vec2 a, Vec2 b) { return a.x >= b.x || a.y > b.y; };
    platform::Require(curve.size() >= 2 && std::ranges::adjacent_find(curve, outOfOrder) == curve.end(),
                      "curve needs two keys or more, from left to right, and must not fall");
  }
};

std::string PathOf(IncrementButtonType type) { return "IncrementButtons/" + engine::EnumName(type); }

constexpr float kOutline = 4;

/// A wagon from the side, 80 by 80 times `scale`, standing on `foot`.
void PaintWagon(Painter& painter, Vec2 foot, float scale, Color color) {
  // From the wagon's units to the canvas: with foot {38, 8} and scale 0.8, the wheel at (22, 11)
  // lands on (55.6, 16.8).
  const auto at = [=](float x, float y) { return foot + Vec2(x, y) * scale; };
  const auto box = [=](float x, float y, float width, float height) {
    return Shape::Box({at(x, y).x, at(x, y).y, width * scale, height * scale}, 6 * scale);
  };
  const Color steel = Color::Hex(0xE6ECF5);
  // Barrel, turret, body and wheels go from back to front, each covering the inner end of the one
  // before. The outline is not scaled, so small wagons keep the same line width as large ones.
  painter.Outlined(Shape::Capsule(at(0, 52), at(-30, 70), 6 * scale), steel, kOutline);
  painter.Outlined(Shape::Circle(at(2, 46), 18 * scale), steel, kOutline);
  painter.Outlined(box(-40, 14, 80, 30), Ink::Vertical(at(0, 14).y, color.Shaded(0.85f), at(0, 44).y, color),
                   kOutline);
  for (const float x : {-22.f, 22.f}) painter.Outlined(Shape::Circle(at(x, 11), 9 * scale), steel, kOutline);
}

void PaintAddWagon(Painter& painter) {
  PaintWagon(painter, {46, 6}, 1, Color::Hex(0xB678FF));
  // Joined into one shape before painting, so the outline runs round the plus and not across its
  // middle. Both bars are centred on (79, 74).
  const Shape plus = Shape::Box({62, 68, 34, 12}, 3) | Shape::Box({73, 57, 12, 34}, 3);
  painter.Outlined(plus, palette::kConfirm, kOutline);
}

void PaintMerge(Painter& painter) {
  // At 0.8 a wagon is 64 wide, so these two cover 6 to 70 and 130 to 194, and the arrow fits
  // between them at 72 to 128.
  PaintWagon(painter, {38, 8}, 0.8f, Color::Hex(0x4D97FF));
  PaintWagon(painter, {162, 8}, 0.8f, Color::Hex(0x4D97FF));
  const Shape arrow = Shape::Box({88, 14, 24, 48}, 4) | Shape::Polygon({{72, 54}, {100, 90}, {128, 54}});
  painter.Outlined(arrow, palette::kYellow, kOutline);
}

Sprite IconOf(IncrementButtonType type) {
  switch (type) {
    case IncrementButtonType::AddWagon:
      return PaintedSprite("UpgradeAddWagon", {100, 100}, PaintAddWagon);
    case IncrementButtonType::Merge:
      return PaintedSprite("UpgradeMerge", {200, 100}, PaintMerge);
    case IncrementButtonType::Speed:
      return PaintedSprite("UpgradeSpeed", {100, 100}, [](Painter& painter) {
        const Shape bolt =
            Shape::Polygon({{46, 94}, {78, 94}, {60, 62}, {82, 62}, {32, 7}, {44, 44}, {22, 44}});
        painter.Outlined(bolt, palette::kYellow, kOutline);
      });
    // Any type without a picture of its own still gets an icon.
    default:
      return Sprite::Icon("💰");
  }
}

}  // namespace

void RegisterUpgrades() {
  constexpr char kFile[] = "assets/upgrades.json";
  const auto entries = platform::LoadAssetFile<std::vector<UpgradeEntry>>(kFile);
  for (const auto& type : engine::kEnumMembers<IncrementButtonType>) {
    // Goes by the enum and not by the file, so a type without an entry stops the launch. If a type
    // is listed twice, the first entry counts.
    const auto entry = std::ranges::find(entries, type.value, &UpgradeEntry::buttonType);
    if (entry == entries.end())
      throw engine::LaunchError(kFile + (": no entry for " + std::string(type.name)));

    auto& upgrade = AddAsset<IncrementButtonScriptable>(PathOf(type.value));
    upgrade.buttonType = type.value;
    upgrade.buttonIcon = IconOf(type.value);
    upgrade.levelBorder = entry->levelBorder;
    upgrade.targetValueBorder = entry->targetValueBorder;
    upgrade.roundValue = entry->roundValue;
    // Levels past the last key follow its slope: after {0.5, 0.4}, {1, 1} the curve gives 1.6 at
    // 1.5.
    upgrade.experienceTargetCurve.beyond = engine::Curve::Beyond::Continue;
    for (const Vec2& key : entry->curve) upgrade.experienceTargetCurve.keys.push_back({key.x, key.y});
  }
}

std::shared_ptr<IncrementButtonScriptable> LoadUpgrade(IncrementButtonType type) {
  return engine::resources::Load<IncrementButtonScriptable>(PathOf(type));
}

}  // namespace content
