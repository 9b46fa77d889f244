#pragma once

#include <span>
#include <vector>

#include "engine/render/material.h"
#include "foundation/framework/run.h"

namespace engine {
class Renderer;
}

/// Renderers that flash together and turn golden together. A flash belongs to the very item that began it, so
/// fill the owner's list before any does.
class FlashEffectItem final : public engine::Tracked {
 public:
  std::vector<engine::Ref<engine::Renderer>> rends;
  std::vector<engine::MaterialPtr> defaultMats;
  std::vector<engine::MaterialPtr> flashMats;
  std::vector<engine::MaterialPtr> goldenMats;

  void Flash();
  /// Ends a flash, back in the default or the golden look.
  void ResetMaterial();
  /// During a flash, it shows when that ends.
  void SetGoldenState(bool isGoldenOfferActive);
  bool HasGoldenEffect() const { return hasGoldenEffect; }
  void KillFlashRun();

 private:
  void Wear(const std::vector<engine::MaterialPtr>& materials) const;

  Run flashRun;
  bool hasGoldenEffect = false;
};

namespace GameUtils {

inline constexpr float FLASH_TIME = 0.2f;  ///< Seconds of game time.

void Flash(std::span<FlashEffectItem> items);
void ResetMaterial(std::span<FlashEffectItem> items);
void SetGoldenState(std::span<FlashEffectItem> items, bool isGoldenOfferActive);

}  // namespace GameUtils
