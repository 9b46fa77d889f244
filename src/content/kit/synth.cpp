/*
 * Builds a clip by adding voices together in one buffer of samples. `Synthesize` gives the clip a
 * function that splits each voice into overtones, lets `Mix` add each of them to what is already
 * there, and scales the whole buffer to the peak after the last one. So the volumes of the voices
 * matter only relative to each other.
 */
#include "content/kit/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/math/vector.h"

namespace content {
namespace {

constexpr auto kRate = static_cast<float>(engine::AudioClip::kSampleRate);

/// Pitch and loudness are worked out once per block; the loudness is ramped in between.
constexpr int kBlock = 64;

struct Overtone {
  float ratio;
  float volume;
  float decay;  ///< How often it falls to 1/e over the voice's length.
};

// Sine, Noise and Grit share the default, a single entry, so noise is added just once per voice.
std::vector<Overtone> Overtones(Voice::Timbre timbre) {
  switch (timbre) {
    case Voice::Timbre::Wood:
      return {{1, 1, 4}, {4, 0.22f, 14}};
    case Voice::Timbre::Bell:
      return {{1, 1, 3}, {2.005f, 0.3f, 5}, {3.01f, 0.1f, 8}};
    case Voice::Timbre::Pad:
      return {{1, 1, 0.4f}, {2.003f, 0.25f, 0.8f}};
    default:
      return {{1, 1, 4}};
  }
}

// The release is a straight line over the last quarter, 0.4 at `progress` 0.9 and zero at 1,
// because the exponential alone would never reach silence.
float Envelope(const Voice& voice, const Overtone& overtone, float progress) {
  const float rise = std::min(1.f, progress * voice.seconds / voice.attack);
  const float release = std::clamp((1 - progress) * 4, 0.f, 1.f);
  return voice.volume * overtone.volume * rise * release * std::exp(-overtone.decay * progress);
}

void Mix(const Voice& voice, const Overtone& overtone, std::span<float> samples) {
  // Whole blocks only: 1000 samples give 15 blocks, which is 960 samples, and a voice shorter than
  // 64 samples adds nothing.
  const int blocks = static_cast<int>(voice.seconds * kRate) / kBlock;
  std::size_t position = static_cast<std::size_t>(voice.start * kRate) % samples.size();
  engine::RandomGenerator noise(position);
  std::complex<float> phase{1, 0};
  engine::Vec2 filtered;
  float below = 0;  ///< Of grit: what is taken away under the band.

  for (int block = 0; block < blocks; ++block) {
    const float from = static_cast<float>(block) / static_cast<float>(blocks);
    const float to = static_cast<float>(block + 1) / static_cast<float>(blocks);
    const float angle =
        2 * engine::kPi * voice.frequency * overtone.ratio * std::pow(voice.glide, from) / kRate;
    // `phase` carries over from block to block, so a glide changes the pitch without a jump in the
    // wave.
    const std::complex<float> turn = std::polar(1.f, angle);
    // Grit keeps what lies between half its frequency and twice it.
    const bool grit = voice.timbre == Voice::Timbre::Grit;
    const float openness = 1 - std::exp(grit ? -2 * angle : -angle);
    const float lowOpenness = 1 - std::exp(-angle / 2);
    // A lower cutoff lets less noise through; dividing by the root evens out the loudness while
    // the frequency glides.
    const float noiseGain = (grit ? 2.5f : 1.5f) / std::sqrt(openness);
    float loudness = Envelope(voice, overtone, from);
    const float ramp = (Envelope(voice, overtone, to) - loudness) / kBlock;

    for (int i = 0; i < kBlock; ++i, loudness += ramp) {
      if (voice.timbre == Voice::Timbre::Noise || grit) {
        // Two low-pass stages in one vector: x follows the raw noise, and y follows x as it was
        // before this step.
        filtered += (engine::Vec2(noise.Range(-1.f, 1.f), filtered.x) - filtered) * openness;
        float sample = filtered.y;
        if (grit) {
          below += (sample - below) * lowOpenness;
          sample -= below;
        }
        samples[position] += sample * noiseGain * loudness;
      } else {
        phase *= turn;
        samples[position] += phase.imag() * loudness;
      }
      if (++position == samples.size()) position = 0;
    }
  }
}

}  // namespace

float NoteFrequency(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

std::shared_ptr<const engine::AudioClip> Synthesize(std::string name, float seconds, float peak,
                                                    std::vector<Voice> voices, float gain) {
  const auto generate = [peak, voices = std::move(voices)](std::span<float> samples) {
    for (const Voice& voice : voices) {
      for (const Overtone& overtone : Overtones(voice.timbre)) Mix(voice, overtone, samples);
    }
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // Extremes of -2 and 1.5 with a peak of 0.8 give 0.4. The floor keeps a silent buffer from
    // dividing by zero. This gain changes the samples; the outer one is passed to the clip.
    const float gain = peak / std::max({-lowest, highest, 1e-6f});
    for (float& sample : samples) sample *= gain;
  };
  return std::make_shared<engine::AudioClip>(std::move(name), seconds, generate, gain);
}

}  // namespace content
