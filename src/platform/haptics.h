#pragma once

#include "engine/core/enum.h"

namespace platform {

ENGINE_ENUM(HapticPreset, (None, -1), (Selection, 0), (Success, 1), (Warning, 2), (Failure, 3),
            (LightImpact, 4), (MediumImpact, 5), (HeavyImpact, 6), (RigidImpact, 7), (SoftImpact, 8));

/// Vibration feedback. This base is a device that cannot vibrate.
class Haptics {
 public:
  virtual ~Haptics() = default;

  /// The player's switch.
  bool Enabled() const { return enabled; }
  void SetEnabled(bool value) { enabled = value; }

  void Play(HapticPreset preset) {
    if (enabled && preset != HapticPreset::None) Vibrate(preset);
  }

 private:
  virtual void Vibrate(HapticPreset) {}

  bool enabled = true;
};

}  // namespace platform
