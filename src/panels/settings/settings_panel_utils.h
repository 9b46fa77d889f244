#pragma once

#include "engine/core/enum.h"

ENGINE_ENUM(SettingsButtonType, (Sound, 0), (Music, 1), (Vibration, 2));

/// The player's stored settings. Each switch is on until it is changed.
namespace SettingsPanelUtils {

inline constexpr char PREF_SOUND_KEY[] = "pref_sound";
inline constexpr char PREF_MUSIC_KEY[] = "pref_music";
inline constexpr char PREF_VIBRATION_KEY[] = "pref_vibration";
inline constexpr char PREF_SOUND_VOLUME_KEY[] = "pref_sound_volume";
inline constexpr char PREF_MUSIC_VOLUME_KEY[] = "pref_music_volume";

bool GetSettingsButtonStatus(SettingsButtonType type);
void SetSettingsButtonStatus(SettingsButtonType type, bool isActive);

inline bool IsSoundActive() { return GetSettingsButtonStatus(SettingsButtonType::Sound); }
inline bool IsMusicActive() { return GetSettingsButtonStatus(SettingsButtonType::Music); }
inline bool IsVibrationActive() { return GetSettingsButtonStatus(SettingsButtonType::Vibration); }
inline void SetIsSoundActive(bool on) { SetSettingsButtonStatus(SettingsButtonType::Sound, on); }
inline void SetIsMusicActive(bool on) { SetSettingsButtonStatus(SettingsButtonType::Music, on); }
inline void SetIsVibrationActive(bool on) { SetSettingsButtonStatus(SettingsButtonType::Vibration, on); }

// Only stored: no panel changes these, and nothing is played by them.
float SoundVolume();
void SetSoundVolume(float volume);
float MusicVolume();
void SetMusicVolume(float volume);

/// Turns the effects, the music or the haptics on or off. It stores nothing.
void Apply(SettingsButtonType type, bool isActive);

}  // namespace SettingsPanelUtils
