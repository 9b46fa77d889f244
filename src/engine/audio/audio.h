#pragma once

#include <memory>

namespace engine {

class AudioOutput;

/// A group of sources with a common volume.
enum class AudioBus { Effects, Music };

/// Volumes run from 0 to 1. A source is heard at its own volume times its bus's times the master's.
namespace audio {

float MasterVolume();
void SetMasterVolume(float volume);

float BusVolume(AudioBus bus);
void SetBusVolume(AudioBus bus, float volume);

/// Plays through the machine's sound device for the rest of this launch, or in silence when it has none.
/// Until this is called, sources keep time but nothing is heard.
void OpenDevice();

/// Plays through `output` instead; null is silence.
void SetOutput(std::unique_ptr<AudioOutput> output);

namespace detail {

/// Advances the playing sources by one frame and brings the output up to date.
void Update();

}  // namespace detail
}  // namespace audio
}  // namespace engine
