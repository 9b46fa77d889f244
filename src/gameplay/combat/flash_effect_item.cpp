/*
 * Swaps whole material lists on a group of renderers, for a short flash or a lasting golden look.
 * The pending run doubles as the sign that a flash is showing: while it is set, SetGoldenState
 * only records the new state. ResetMaterial, called by the run or from outside, then picks the
 * look from that record.
 */
#include "gameplay/combat/flash_effect_item.h"

#include "engine/render/renderer.h"

void FlashEffectItem::Flash() {
  // A second flash drops the first one's timer, which would otherwise end the new flash early.
  KillFlashRun();
  Wear(flashMats);
  flashRun = Run::After(GameUtils::FLASH_TIME, {this, &FlashEffectItem::ResetMaterial});
}

void FlashEffectItem::ResetMaterial() {
  KillFlashRun();
  Wear(hasGoldenEffect ? goldenMats : defaultMats);
}

void FlashEffectItem::SetGoldenState(bool isGoldenOfferActive) {
  hasGoldenEffect = isGoldenOfferActive;
  if (!flashRun) ResetMaterial();
}

// The member is emptied before the abort, so flashRun already reads as idle.
void FlashEffectItem::KillFlashRun() { std::exchange(flashRun, {}).Abort(); }

void FlashEffectItem::Wear(const std::vector<engine::MaterialPtr>& materials) const {
  for (const auto& renderer : rends) renderer->SetMaterials(materials);
}

namespace GameUtils {

void Flash(std::span<FlashEffectItem> items) {
  for (FlashEffectItem& item : items) item.Flash();
}

void ResetMaterial(std::span<FlashEffectItem> items) {
  for (FlashEffectItem& item : items) item.ResetMaterial();
}

void SetGoldenState(std::span<FlashEffectItem> items, bool isGoldenOfferActive) {
  for (FlashEffectItem& item : items) item.SetGoldenState(isGoldenOfferActive);
}

}  // namespace GameUtils
