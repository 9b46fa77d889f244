/*
 * Keeps the settings in the platform's preferences and passes switch states on to the audio buses
 * and the haptics. Storing and applying do not call each other, so a change that should both last
 * and take effect needs both. Reads fall back on defaults, so nothing has to be written
 * beforehand.
 */
#include "panels/settings/settings_panel_utils.h"

#include "engine/audio/audio.h"
#include "platform/services.h"

namespace SettingsPanelUtils {
namespace {

constexpr float kDefaultVolume = 0.5f;

platform::Preferences& Store() { return platform::Current().preferences; }

// The type's number is the index: Music is 1 and gets PREF_MUSIC_KEY. Keep both orders alike; at()
// throws past the end.
std::string_view KeyOf(SettingsButtonType type) {
  constexpr std::array<std::string_view, 3> kKeys{PREF_SOUND_KEY, PREF_MUSIC_KEY, PREF_VIBRATION_KEY};
  return kKeys.at(static_cast<std::size_t>(type));
}

}  // namespace

bool GetSettingsButtonStatus(SettingsButtonType type) { return Store().GetInt(KeyOf(type), 1) == 1; }

void SetSettingsButtonStatus(SettingsButtonType type, bool isActive) {
  Store().SetInt(KeyOf(type), isActive ? 1 : 0);
}

float SoundVolume() { return Store().GetFloat(PREF_SOUND_VOLUME_KEY, kDefaultVolume); }
void SetSoundVolume(float volume) { Store().SetFloat(PREF_SOUND_VOLUME_KEY, volume); }
float MusicVolume() { return Store().GetFloat(PREF_MUSIC_VOLUME_KEY, kDefaultVolume); }
void SetMusicVolume(float volume) { Store().SetFloat(PREF_MUSIC_VOLUME_KEY, volume); }

void Apply(SettingsButtonType type, bool isActive) {
  const float volume = isActive ? 1 : 0;
  switch (type) {
    case SettingsButtonType::Sound:
      return engine::audio::SetBusVolume(engine::AudioBus::Effects, volume);
    case SettingsButtonType::Music:
      return engine::audio::SetBusVolume(engine::AudioBus::Music, volume);
    case SettingsButtonType::Vibration:
      return platform::Current().haptics->SetEnabled(isActive);
  }
}

}  // namespace SettingsPanelUtils
