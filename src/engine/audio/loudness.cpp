/*
 * Measures loudness, peak and spectrum of a recording held in memory. The loudness functions all
 * start from `BlockPowers`, which filters each channel and returns mean squares; averaging and
 * gating happen on those, and `FromMeanSquare` turns them into loudness last, because decibels
 * cannot be averaged as energy. `BandShares` takes a path of its own, through the Fourier
 * transform and without the ear's weighting. Nothing is kept between calls.
 */
#include "engine/audio/loudness.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <utility>

namespace engine::audio::loudness {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr int kStepsPerBlock = 4;
constexpr double kRelativeGate = -10;
/// Mean square to loudness; it makes a 1 kHz sine read its own level, once weighted.
constexpr double kOffset = -0.691;

constexpr std::size_t kSpectrumFrame = 8192;

struct Biquad {
  std::array<double, 3> b;
  std::array<double, 2> a;  ///< a1 and a2; a0 is 1.

  // The two previous inputs and outputs start at zero in each call, so one channel's signal never
  // runs on into the next.
  std::vector<double> Filter(std::span<const double> input) const {
    std::vector<double> output(input.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = 0; i < input.size(); ++i) {
      const double y = b[0] * input[i] + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
      x2 = std::exchange(x1, input[i]);
      y2 = std::exchange(y1, y);
      output[i] = y;
    }
    return output;
  }
};

/// The head's effect: a shelf of +4 dB above about 1.7 kHz.
Biquad Shelf(double sampleRate) {
  constexpr double kCentre = 1681.974450955533;
  constexpr double kGainDb = 3.999843853973347;
  constexpr double kQ = 0.7071752369554196;
  constexpr double kBandShape = 0.4996667741545416;
  // The tangent makes up for the way a digital filter squeezes high frequencies, so the centre
  // stays put at any sample rate. The resulting gain is 1 at 0 Hz and `high`, about 1.58, at half
  // the sample rate.
  const double k = std::tan(std::numbers::pi * kCentre / sampleRate);
  const double high = std::pow(10, kGainDb / 20);
  const double band = std::pow(high, kBandShape);
  const double a0 = 1 + k / kQ + k * k;
  return {{(high + band * k / kQ + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / kQ + k * k) / a0},
          {2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0}};
}

/// What the ear hardly hears: a high pass from about 40 Hz.
Biquad HighPass(double sampleRate) {
  constexpr double kCentre = 38.13547087602444;
  constexpr double kQ = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * kCentre / sampleRate);
  const double a0 = 1 + k / kQ + k * k;
  // The first three coefficients add up to 0, so a constant offset is removed entirely.
  return {{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / kQ + k * k) / a0}};
}

// A mean square of 0.01 gives -20.691. Zero has no logarithm and becomes minus infinity, which is
// below every gate.
Lufs FromMeanSquare(double meanSquare) {
  return meanSquare > 0 ? kOffset + 10 * std::log10(meanSquare) : -HUGE_VAL;
}

/// The weighted mean square of each block, all channels added.
std::vector<double> BlockPowers(const Recording& recording) {
  const auto step =
      static_cast<std::size_t>(std::lround(kBlockSeconds * recording.sampleRate / kStepsPerBlock));
  // Built from whole steps, so that a block is exactly four of them: at 48 kHz a step is 4800
  // frames and a block 19200.
  const std::size_t block = step * kStepsPerBlock;
  const std::size_t frames = recording.Frames();
  if (step == 0 || frames < block) return {};
  const std::size_t steps = frames / step;

  std::vector<double> stepEnergy(steps, 0);
  const Biquad shelf = Shelf(recording.sampleRate);
  const Biquad highPass = HighPass(recording.sampleRate);
  for (const std::span<const float> channel : recording.channels) {
    const std::vector<double> raw(channel.begin(), channel.end());
    const std::vector<double> weighted = highPass.Filter(shelf.Filter(raw));
    // Energy is summed once per step and shared by the overlapping blocks. Frames after the last
    // whole step are left out. All channels must be as long as the first, which sets the count.
    for (std::size_t i = 0; i < steps * step; ++i) stepEnergy[i / step] += weighted[i] * weighted[i];
  }
  std::vector<double> powers;
  // One second at 48 kHz has 10 steps and so 7 blocks, starting at steps 0 to 6.
  for (std::size_t first = 0; first + kStepsPerBlock <= steps; ++first) {
    const auto from = stepEnergy.begin() + static_cast<std::ptrdiff_t>(first);
    powers.push_back(std::reduce(from, from + kStepsPerBlock) / static_cast<double>(block));
  }
  return powers;
}

// Returns 0 when nothing exceeds the threshold, which `Integrated` takes as the sign of silence.
double MeanAbove(std::span<const double> powers, double threshold) {
  double sum = 0;
  std::size_t count = 0;
  for (const double power : powers) {
    if (power > threshold) sum += power, ++count;
  }
  return count ? sum / static_cast<double>(count) : 0;
}

// The inverse of `FromMeanSquare`, so that gates can be compared with powers directly.
double ToMeanSquare(Lufs loudness) { return std::pow(10, (loudness - kOffset) / 10); }

/// In place; the size is a power of two.
void Transform(std::vector<std::complex<double>>& bins) {
  const std::size_t size = bins.size();
  // Puts the bins in bit-reversed order, with `j` counting up from the top bit down: of 8 bins, 1
  // changes places with 4 and 3 with 6. The test `i < j` swaps each pair once; a second swap would
  // undo it.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(bins[i], bins[j]);
  }
  // Joins transforms of half the length into longer ones until one spans all bins. The result is
  // not scaled by the size, which cancels out where only shares are wanted.
  for (std::size_t length = 2; length <= size; length *= 2) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> w = 1;
      for (std::size_t k = 0; k < length / 2; ++k, w *= turn) {
        const auto even = bins[start + k];
        const auto odd = bins[start + k + length / 2] * w;
        bins[start + k] = even + odd;
        bins[start + k + length / 2] = even - odd;
      }
    }
  }
}

}  // namespace

std::vector<Lufs> BlockLoudness(const Recording& recording) {
  std::vector<Lufs> blocks;
  for (const double power : BlockPowers(recording)) blocks.push_back(FromMeanSquare(power));
  return blocks;
}

Lufs Integrated(const Recording& recording) {
  const std::vector<double> powers = BlockPowers(recording);
  const double audible = MeanAbove(powers, ToMeanSquare(kSilence));
  if (audible == 0) return kSilence;
  // The second gate lies 10 below the mean of the audible blocks, but never under the first: a
  // mean of -20 sets it at -30, one of -65 leaves it at -70. The loudest block always passes, so
  // the mean is not empty.
  const double gated =
      MeanAbove(powers, ToMeanSquare(std::max(kSilence, FromMeanSquare(audible) + kRelativeGate)));
  return FromMeanSquare(gated);
}

Lufs LoudestBlock(const Recording& recording) {
  const std::vector<double> powers = BlockPowers(recording);
  return powers.empty() ? kSilence : FromMeanSquare(std::ranges::max(powers));
}

double PeakDbfs(const Recording& recording) {
  float peak = 0;
  for (const std::span<const float> channel : recording.channels) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  // The floor keeps the logarithm finite: a silent recording reads -200 dB, and a peak of 0.5
  // about -6.
  return 20 * std::log10(std::max(peak, 1e-10f));
}

std::vector<double> BandShares(const Recording& recording, std::span<const double> edges) {
  // Frames under a smooth window that overlap by half, so that a band's edge leaks little into its
  // neighbours, and every sample counts alike: the windows add up to 1 everywhere, the ends included.
  std::vector<double> energy(edges.size() + 1);
  const auto frames = static_cast<std::ptrdiff_t>(recording.Frames());
  // The smallest power of two that holds the recording, up to 8192: 1000 frames give 1024.
  std::size_t size = 2;
  while (size < std::min(recording.Frames(), kSpectrumFrame)) size *= 2;
  const auto hop = static_cast<std::ptrdiff_t>(size / 2);
  std::vector<double> window(size);
  for (std::size_t i = 0; i < size; ++i) {
    window[i] =
        0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size));
  }
  std::vector<std::complex<double>> bins(size);
  for (const std::span<const float> channel : recording.channels) {
    // Starts half a frame early and pads with zeros, so that the first samples also lie under two
    // windows.
    for (std::ptrdiff_t start = -hop; start < frames; start += hop) {
      for (std::size_t i = 0; i < size; ++i) {
        const std::ptrdiff_t at = start + static_cast<std::ptrdiff_t>(i);
        bins[i] = at >= 0 && at < frames ? channel[static_cast<std::size_t>(at)] * window[i] : 0.0;
      }
      Transform(bins);
      // Bin 0, the constant offset, is left out, and so is the upper half, which mirrors the lower
      // for a real signal.
      for (std::size_t k = 1; k < size / 2; ++k) {
        const double frequency = static_cast<double>(k) * recording.sampleRate / static_cast<double>(size);
        // The edges must ascend. A frequency right on an edge belongs to the band above it: 200 Hz
        // falls in band 1 by default.
        const auto band = std::ranges::upper_bound(edges, frequency) - edges.begin();
        energy[static_cast<std::size_t>(band)] += std::norm(bins[k]);
      }
    }
  }
  const double all = std::reduce(energy.begin(), energy.end());
  // Silence has no energy to divide by, and its shares stay 0.
  if (all > 0) {
    for (double& share : energy) share /= all;
  }
  return energy;
}

}  // namespace engine::audio::loudness
