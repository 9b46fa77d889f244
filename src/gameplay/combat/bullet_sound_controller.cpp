/*
 * Turns launch events into spaced shot sounds. Play counts a launch, then sounds at once or leaves
 * a debt that OnFrame pays after the cooldown. Both go through Sound, which sets the volume from
 * the fading count.
 */
#include "gameplay/combat/bullet_sound_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/state/action_manager.h"

namespace {

/// Seconds over which the launches are counted.
constexpr double kRateWindow = 1;

}  // namespace

void BulletSoundController::OnCreate() {
  ActionManager::PlayBulletSound.Add(this, &BulletSoundController::Play);
}

float BulletSoundController::LaunchRate() const {
  const double age = engine::time::Now() - lastLaunchTime;
  return launches * static_cast<float>(std::exp(-age / kRateWindow) / kRateWindow);
}

void BulletSoundController::OnFrame() {
  if (owed && engine::time::Now() - lastPlayTime >= minPlayCooldown) Sound();
}

void BulletSoundController::Play() {
  const double now = engine::time::Now();
  // The old count fades by a factor of e per window before this launch adds one. The first launch
  // finds an infinite age, so the count becomes 1.
  launches = LaunchRate() * static_cast<float>(kRateWindow) + 1;
  lastLaunchTime = now;
  if (now - lastPlayTime >= minPlayCooldown) {
    // A launch at the very instant of the last shot is already heard in it and owes nothing.
    Sound();
  } else if (now > lastPlayTime) {
    owed = true;
  }
}

void BulletSoundController::Sound() {
  owed = false;
  lastPlayTime = engine::time::Now();
  const engine::Ref<engine::AudioSource> source = ActionManager::PlayAudio(bulletSoundType, true, nullptr);
  if (!source) return;
  // Heard on a scale of octaves, as loudness is.
  const float density = std::log2(std::max(LaunchRate(), fewLaunches) / fewLaunches) /
                        std::log2(std::max(manyLaunches, fewLaunches * 2) / fewLaunches);
  // With the defaults, 14 launches a second give log2(3.5) / log2(12), about 0.5, and so a volume
  // of 0.75.
  source->volume = quietest + (1 - quietest) * std::min(density, 1.f);
}
