/*
 * Each function forwards to the one mixer behind `Mixer::Get`, so the volumes are shared by all
 * sources; both setters clamp to 0 to 1, and a voice that is sounding takes up a change at the
 * next `Update`.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/time.h"

namespace engine::audio {

using detail::Mixer;

float MasterVolume() { return Mixer::Get().masterVolume; }

void SetMasterVolume(float volume) { Mixer::Get().masterVolume = std::clamp(volume, 0.f, 1.f); }

float BusVolume(AudioBus bus) { return Mixer::Get().busVolumes[static_cast<int>(bus)]; }

void SetBusVolume(AudioBus bus, float volume) {
  Mixer::Get().busVolumes[static_cast<int>(bus)] = std::clamp(volume, 0.f, 1.f);
}

void OpenDevice() { SetOutput(OpenDeviceOutput()); }

void SetOutput(std::unique_ptr<AudioOutput> output) { Mixer::Get().SetOutput(std::move(output)); }

void detail::Update() { Mixer::Get().Update(time::RealFrameDelta()); }

}  // namespace engine::audio
