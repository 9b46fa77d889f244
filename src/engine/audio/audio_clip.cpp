/*
 * Checks clips as they are built and makes their samples only on demand. `Samples` runs the
 * generator on first use and keeps the result in a mutable member; `PeakBetween` adds a second
 * cache on top, one peak per block, so that later queries scan a few blocks instead of the
 * samples.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t kPeakBlock = 512;  ///< Samples, about 12 ms.

}  // namespace

AudioClip::AudioClip(std::string name, float seconds, Generator generator, float gain)
    : name(std::move(name)), length(seconds), gain(gain), generator(std::move(generator)) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) throw std::invalid_argument("The clip \"" + this->name + "\" has no length");
  if (!(gain >= 0)) throw std::invalid_argument("The clip \"" + this->name + "\" has no gain");
}

AudioClip::AudioClip(std::string name, std::vector<Take> takes)
    : name(std::move(name)), length(0), takes(std::move(takes)) {
  if (this->takes.empty()) throw std::invalid_argument("The clip \"" + this->name + "\" has no takes");
  for (const Take& take : this->takes) {
    // Takes go one level deep only, since `Samples` throws for a clip that has takes of its own.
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

float AudioClip::PeakBetween(double from, double to) const {
  if (blockPeaks.empty()) {
    const std::span<const float> all = Samples();
    blockPeaks.resize((all.size() + kPeakBlock - 1) / kPeakBlock);
    for (std::size_t i = 0; i < all.size(); ++i) {
      blockPeaks[i / kPeakBlock] = std::max(blockPeaks[i / kPeakBlock], std::abs(all[i]));
    }
  }
  const auto block = [&](double seconds) {
    return std::min(blockPeaks.size(),
                    static_cast<std::size_t>(std::max(seconds, 0.0) * kSampleRate) / kPeakBlock);
  };
  // With blocks of 512 samples, 0.02 to 0.03 s is samples 882 to 1323, so blocks 1 and 2 count. A
  // range that starts beyond the last block gives 0.
  const auto first = blockPeaks.begin() + static_cast<std::ptrdiff_t>(block(from));
  const auto last =
      blockPeaks.begin() + static_cast<std::ptrdiff_t>(std::min(blockPeaks.size(), block(to) + 1));
  return first < last ? *std::max_element(first, last) : 0;
}

}  // namespace engine
