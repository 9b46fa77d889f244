#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "foundation/state/enums.h"
#include "platform/haptics.h"

namespace BroventGames {
class AudioManager;
}

/// Plays a sound when its object is clicked.
class SoundFeedback final : public engine::Component, public engine::PointerListener {
 public:
  engine::Ref<BroventGames::AudioManager> audioManager;
  SoundType audioType = SoundType::Default;

 private:
  void OnPointerClick(const engine::PointerEvent&) override;
};

/// Gives a haptic tap when a finger lands on its object.
class PointerDownVibration final : public engine::Component, public engine::PointerListener {
 public:
  platform::HapticPreset hapticType = platform::HapticPreset::LightImpact;

 private:
  void OnPointerDown(const engine::PointerEvent&) override;
};
