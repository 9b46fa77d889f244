/*
 * Plays haptic presets as timed pulses on the first SDL haptic device. OpenDeviceHaptics starts
 * the subsystem and hands over an object whose destructor stops it again; if the start fails, a
 * plain `Haptics` is returned instead.
 */
#include "platform/device/rumble_haptics.h"

#include <SDL.h>

namespace platform {
namespace {

struct Pulse {
  float strength = 0;  ///< From 0 to 1.
  Uint32 milliseconds = 0;
};

Pulse PulseOf(HapticPreset preset) {
  using enum HapticPreset;
  switch (preset) {
    case Selection:
      return {0.3f, 15};
    case Success:
      return {0.7f, 120};
    case Warning:
      return {0.8f, 180};
    case Failure:
      return {1, 260};
    case LightImpact:
      return {0.3f, 30};
    case MediumImpact:
      return {0.6f, 60};
    case HeavyImpact:
      return {1, 120};
    case RigidImpact:
      return {1, 30};
    case SoftImpact:
      return {0.25f, 110};
    // None gives a pulse of no strength and no length.
    case None:
      break;
  }
  return {};
}

class RumbleHaptics final : public Haptics {
 public:
  RumbleHaptics() {
    if (SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
    // A device may open and still not support rumble, so playing depends on this flag and closing
    // on `motor`.
    canRumble = motor && SDL_HapticRumbleInit(motor) == 0;
  }

  RumbleHaptics(const RumbleHaptics&) = delete;
  RumbleHaptics& operator=(const RumbleHaptics&) = delete;

  ~RumbleHaptics() override {
    // The device is closed before the subsystem that it belongs to.
    if (motor) SDL_HapticClose(motor);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

 private:
  void Vibrate(HapticPreset preset) override {
    const Pulse pulse = PulseOf(preset);
    if (canRumble) SDL_HapticRumblePlay(motor, pulse.strength, pulse.milliseconds);
  }

  SDL_Haptic* motor = nullptr;
  bool canRumble = false;
};

}  // namespace

std::unique_ptr<Haptics> OpenDeviceHaptics() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return std::make_unique<Haptics>();
  return std::make_unique<RumbleHaptics>();
}

}  // namespace platform
