#include "engine/audio/loudness.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

namespace loudness = engine::audio::loudness;

std::vector<float> Sine(int sampleRate, double frequency, double amplitude, double seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * sampleRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<float>(
        amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / sampleRate));
  }
  return samples;
}

loudness::Recording Stereo(int sampleRate, std::span<const float> samples) {
  return {.sampleRate = sampleRate, .channels = {samples, samples}};
}

TEST(Loudness, ASineReadsItsOwnLevelAtEitherRate) {
  for (const int rate : {44100, 48000}) {
    SCOPED_TRACE(rate);
    const auto sine = Sine(rate, 1000, 0.5, 5);
    // Broadcasters' reference: a 1 kHz sine on both channels reads its level per channel.
    EXPECT_NEAR(loudness::Integrated(Stereo(rate, sine)), 20 * std::log10(0.5), 0.1);
    EXPECT_NEAR(loudness::Integrated({.sampleRate = rate, .channels = {sine}}), 20 * std::log10(0.5) - 3.01,
                0.1);
    EXPECT_NEAR(loudness::PeakDbfs(Stereo(rate, sine)), 20 * std::log10(0.5), 0.01);
  }
}

TEST(Loudness, TheEarsWeightingAndTheGatesCount) {
  constexpr int kRate = 48000;
  // A deep hum counts for far less than a tone of the same level in the middle of the range.
  EXPECT_LT(loudness::Integrated(Stereo(kRate, Sine(kRate, 20, 0.5, 3))),
            loudness::Integrated(Stereo(kRate, Sine(kRate, 1000, 0.5, 3))) - 10);

  // A quiet half, 40 dB down, and silence are left out: the whole reads as its loud half, less a little for
  // the blocks that straddle the change.
  auto loudThenQuiet = Sine(kRate, 1000, 0.5, 5);
  const auto quiet = Sine(kRate, 1000, 0.005, 5);
  loudThenQuiet.insert(loudThenQuiet.end(), quiet.begin(), quiet.end());
  loudThenQuiet.resize(loudThenQuiet.size() + 5 * kRate);
  EXPECT_NEAR(loudness::Integrated(Stereo(kRate, loudThenQuiet)), 20 * std::log10(0.5) - 0.13, 0.03);

  const std::vector<float> silence(kRate);
  EXPECT_EQ(loudness::Integrated(Stereo(kRate, silence)), loudness::kSilence);
  EXPECT_TRUE(loudness::BlockLoudness(Stereo(kRate, std::span(silence).first(kRate / 4))).empty());
}

TEST(Loudness, EachToneFallsInItsBand) {
  constexpr int kRate = 48000;
  const std::vector<std::pair<double, std::size_t>> cases{{100, 0}, {300, 1}, {2000, 2}, {8000, 3}};
  for (const auto& [frequency, band] : cases) {
    SCOPED_TRACE(frequency);
    // A short one too, shorter than the analysis frame.
    for (const double seconds : {2.0, 0.05}) {
      const auto sine = Sine(kRate, frequency, 0.5, seconds);
      EXPECT_GT(loudness::BandShares(Stereo(kRate, sine))[band], 0.98) << seconds;
    }
  }
}

}  // namespace
