#include "engine/audio/audio_clip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name(std::move(name)), length(seconds), generator(std::move(generator)) {
  if (!(seconds > 0)) throw std::invalid_argument("The clip \"" + this->name + "\" has no length");
}

std::span<const float> AudioClip::Samples() const {
  if (samples.empty()) {
    samples.resize(static_cast<std::size_t>(std::lround(static_cast<double>(length) * kSampleRate)));
    generator(samples);
  }
  return samples;
}

}  // namespace engine
