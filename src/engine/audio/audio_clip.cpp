#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kPeakBlock = 512;  ///< Samples, about 12 ms.

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, Generator generator)
    : name(std::move(name)), length(seconds), generator(std::move(generator)) {
  if (!(seconds > 0)) throw std::invalid_argument("The clip \"" + this->name + "\" has no length");
}

AudioClip::AudioClip(std::string name, std::vector<Take> takes)
    : name(std::move(name)), length(0), takes(std::move(takes)) {
  if (this->takes.empty()) throw std::invalid_argument("The clip \"" + this->name + "\" has no takes");
  for (const Take& take : this->takes) {
    if (!take || !take->takes.empty()) {
      throw std::invalid_argument("A take of \"" + this->name + "\" is not a plain clip");
    }
    length = std::max(length, take->Length());
  }
}

std::span<const float> AudioClip::Samples() const {
  if (!takes.empty()) throw std::logic_error("The clip \"" + name + "\" has only takes");
  if (samples.empty()) {
    samples.resize(static_cast<std::size_t>(std::lround(static_cast<double>(length) * kSampleRate)));
    generator(samples);
  }
  return samples;
}

float AudioClip::PeakAfter(double seconds) const {
  if (tailPeaks.empty()) {
    const std::span<const float> all = Samples();
    tailPeaks.resize((all.size() + kPeakBlock - 1) / kPeakBlock);
    float peak = 0;
    for (std::size_t block = tailPeaks.size(); block-- > 0;) {
      const auto first = all.begin() + static_cast<std::ptrdiff_t>(block * kPeakBlock);
      const auto last =
          all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), (block + 1) * kPeakBlock));
      for (auto sample = first; sample != last; ++sample) peak = std::max(peak, std::abs(*sample));
      tailPeaks[block] = peak;
    }
  }
  const auto block = static_cast<std::size_t>(std::max(seconds, 0.0) * kSampleRate) / kPeakBlock;
  return block < tailPeaks.size() ? tailPeaks[block] : 0;
}

}  // namespace engine
