#pragma once

#include <array>
#include <span>
#include <vector>

/// How loud a mix is to a listener, measured as broadcasters do: each channel weighted as the ear hears
/// (a gentle rise above 2 kHz, nothing below 40 Hz), in blocks of 400 ms every 100 ms, of which those
/// that are silent (below -70) or far quieter than the rest (10 LU below their mean) do not count.
namespace engine::audio::loudness {

/// Loudness units relative to full scale: a 1 kHz sine at full scale on one channel reads -3.0.
using Lufs = double;

/// Quieter than anything that counts.
inline constexpr Lufs kSilence = -70;

/// One signal per channel, all of the same length, at `sampleRate`. The channels count alike.
struct Recording {
  int sampleRate = 0;
  std::vector<std::span<const float>> channels;

  std::size_t Frames() const { return channels.empty() ? 0 : channels.front().size(); }
};

/// The loudness of each 400 ms block, every 100 ms; none when the recording is shorter than one block.
std::vector<Lufs> BlockLoudness(const Recording& recording);

/// The loudness of the whole, with the gates above; `kSilence` when nothing is loud enough to count.
Lufs Integrated(const Recording& recording);

/// The loudest block.
Lufs LoudestBlock(const Recording& recording);

/// The largest magnitude of any sample, in dB relative to full scale.
double PeakDbfs(const Recording& recording);

/// Where the energy lies: the share of it below the first edge, between each two, and above the last. By
/// default below 200 Hz, from 200 to 800 Hz, from 800 Hz to 4 kHz, and above.
inline constexpr std::array<double, 3> kBandEdges{200, 800, 4000};
std::vector<double> BandShares(const Recording& recording, std::span<const double> edges = kBandEdges);

}  // namespace engine::audio::loudness
