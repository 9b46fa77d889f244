/*
 * Fills a slot with its prize's icon and amount, and lets a bulb glow by an endless fade to and
 * fro.
 */
#include "panels/wheel/wheel_parts.h"

#include "engine/tween/ui_tweens.h"
#include "foundation/state/calc_utils.h"
#include "panels/wheel/wheel_data.h"

void WheelSlot::Init(const WheelSlotInfo& slotInfo) {
  icon->SetEnabled(true);
  icon->sprite = slotInfo.icon;
  textMesh->text = (slotInfo.IsMoney() ? "" : "x") + CalcUtils::FormatNumber(slotInfo.amount);
}

void WheelLight::Twinkle(float delay, engine::TweenId id) {
  // Takes one second up to full alpha and one second back, starting from the 0 that OnCreate and
  // the kill handler leave.
  engine::tween::Fade(lightGlow, 1, 1)
      .Ease(engine::Ease::Linear)
      .Loops(engine::kEndless, engine::Loop::Yoyo)
      .Delay(delay)
      .RealTime()
      .Id(id)
      .OnKill(lightGlow, [glow = lightGlow] { glow->color.a = 0; });
}
