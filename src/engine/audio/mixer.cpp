/*
 * Keeps a list of playbacks, one per playing source and oldest first, and moves it on once per
 * `Update`. Time passes for each playback whether or not it is heard; being heard takes a voice of
 * the output, which `Assign` obtains, `Sound` drives and `Silence` gives back. A playback holds a
 * voice only while there is an output. All gains share one budget that keeps the sum of the voices
 * within the headroom.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"

namespace engine::audio::detail {
namespace {

// Keeps a playback moving, so that a one-shot at pitch 0 still ends.
constexpr float kLowestPitch = 0.01f;

}  // namespace

Mixer::Mixer() : freeVoices(AudioOutput::kVoices) {
  std::iota(freeVoices.begin(), freeVoices.end(), 0);
  Engine::Current().pauseChanged.Add(this, [this](bool paused) {
    inBackground = paused;
    if (paused) SilenceAll();
  });
}

Mixer& Mixer::Get() { return Global<Mixer>(); }

void Mixer::SetOutput(std::unique_ptr<AudioOutput> value) {
  // Must come before the change: voices belong to the old output, and `Silence` calls it for each
  // one held.
  SilenceAll();
  output = std::move(value);
}

void Mixer::Play(AudioSource& source) {
  // Keeps a source to a single playback, which lets `Stop` look no further than the first match.
  Stop(source);
  playbacks.push_back({.source = source, .sound = source.clip, .clip = PickTake(source.clip)});
}

void Mixer::Stop(const AudioSource& source) {
  const auto found = std::ranges::find(playbacks, &source, [](const Playback& p) { return p.source.Get(); });
  if (found == playbacks.end()) return;
  Silence(*found);
  playbacks.erase(found);
}

bool Mixer::IsPlaying(const AudioSource& source) const {
  return std::ranges::any_of(playbacks, [&](const Playback& p) { return p.source.Get() == &source; });
}

void Mixer::Update(double seconds) {
  for (Playback& playback : playbacks) Advance(playback, seconds);
  // `Advance` marks an ended playback by clearing its clip, as erasing it there would disturb the
  // loop above.
  std::erase_if(playbacks, [](const Playback& playback) { return !playback.clip; });

  if (output && !inBackground) {
    // Voices are given out first, because `Loudest` counts only playbacks that have one; `Sound`
    // then applies the budget that results.
    for (Playback& playback : playbacks) Guarded("Sound output", [&] { Assign(playback); });
    const float loudest = Loudest();
    const float fits = loudest > kHeadroom ? kHeadroom / loudest : 1;
    // The budget drops at once but recovers gradually. If the peak is twice the headroom, it falls
    // to 0.5 in this frame and climbs back over the following ones.
    budget = std::min(fits, budget + static_cast<float>(seconds) / kRecoverySeconds);
    for (Playback& playback : playbacks) {
      if (playback.voice) Guarded("Sound output", [&] { Sound(playback); });
    }
  }
  // Set last, so that a new playback spends its first update at its beginning, and a one-shot has
  // that one update to get a voice.
  for (Playback& playback : playbacks) playback.begun = true;
}

AudioOutput::Tone Mixer::ToneOf(const Playback& playback) const {
  const AudioSource& source = *playback.source;
  // The gain comes from the sound that was asked for, not from the take that was picked.
  const float gain =
      std::clamp(source.volume, 0.f, 1.f) * busVolumes[static_cast<int>(source.bus)] * playback.sound->Gain();
  return {gain * masterVolume, std::max(source.pitch, kLowestPitch), source.loop};
}

std::shared_ptr<const AudioClip> Mixer::PickTake(const std::shared_ptr<const AudioClip>& sound) {
  const auto choices = sound->Takes();
  if (choices.empty()) return sound;
  // The same take twice in a row is the repetition that takes are there to avoid.
  auto pick = choices[static_cast<std::size_t>(takes.Range(0, static_cast<int>(choices.size())))];
  // Moves on to the next take, wrapping round: with three takes, a repeated 2 becomes 0.
  if (pick == lastTake && choices.size() > 1) {
    pick = choices[static_cast<std::size_t>(std::ranges::find(choices, pick) - choices.begin() + 1) %
                   choices.size()];
  }
  return lastTake = pick;
}

void Mixer::Advance(Playback& playback, double seconds) {
  if (!playback.begun) return;
  const AudioOutput::Tone tone = ToneOf(playback);
  playback.position += seconds * tone.pitch;
  if (tone.loop) {
    // Keeps the overshoot, so the loop stays in time: 2.01 s into a 2 s clip becomes 0.01.
    playback.position = std::fmod(playback.position, playback.clip->Length());
  } else if (playback.position >= playback.clip->Length() - time::kTolerance) {
    // The device runs a little behind, so its voice is left to finish.
    if (playback.voice) freeVoices.push_back(*playback.voice);
    playback.clip = nullptr;
  }
}

void Mixer::Assign(Playback& playback) {
  if (playback.voice) return;
  const AudioOutput::Tone tone = ToneOf(playback);
  // A loop may join late; an effect that missed its beginning stays unheard.
  if (tone.gain == 0 || (playback.begun && !tone.loop)) return;
  // A loop whose samples are still being made asks again at each update and joins at the position
  // it has reached by then.
  if (tone.loop && !output->Prepare(playback.clip)) return;
  playback.voice = TakeVoice(playback);
  playback.sounding = false;
  // `TakeVoice` reads this tone to spare loops, possibly before `Sound` has run for this playback.
  playback.tone = tone;
}

float Mixer::Loudest() const {
  // Step by step over the look-ahead, each voice's peak in that step, widened by how far the device may
  // have moved the voices against each other: sounds that peak apart do not add up.
  constexpr int kSteps = static_cast<int>(kLookAhead / kLookAheadStep);
  std::array<float, kSteps> sums{};
  for (const Playback& playback : playbacks) {
    if (!playback.voice) continue;
    // Without the budget, which is worked out from this very sum.
    const AudioOutput::Tone tone = ToneOf(playback);
    const double length = playback.clip->Length();
    const auto peakBetween = [&](double from, double to) {
      if (!tone.loop) return playback.clip->PeakBetween(from, to);
      const double span = to - from;
      // `fmod` keeps the sign, hence the second round: -0.1 in a 2 s loop becomes 1.9. A range
      // that then runs to 2.2 is split into 1.9 to 2 and 0 to 0.2.
      from = std::fmod(std::fmod(from, length) + length, length);
      to = from + span;
      if (to <= length) return playback.clip->PeakBetween(from, to);
      return std::max(playback.clip->PeakBetween(from, length), playback.clip->PeakBetween(0, to - length));
    };
    for (int step = 0; step < kSteps; ++step) {
      const double from = playback.position + (step * kLookAheadStep - kDeviceSkew) * tone.pitch;
      const double to = playback.position + ((step + 1) * kLookAheadStep + kDeviceSkew) * tone.pitch;
      sums[static_cast<std::size_t>(step)] += tone.gain * peakBetween(from, to);
    }
  }
  return std::ranges::max(sums);
}

void Mixer::Sound(Playback& playback) {
  AudioOutput::Tone tone = ToneOf(playback);
  tone.gain *= budget;
  // The first call after a voice is assigned starts the clip; later ones reach the output only
  // when the tone has changed.
  if (!std::exchange(playback.sounding, true)) {
    playback.tone = tone;
    output->Start(*playback.voice, playback.clip, static_cast<float>(playback.position), tone);
  } else if (std::exchange(playback.tone, tone) != tone) {
    output->Adjust(*playback.voice, tone);
  }
}

// When too many copies of one sound are playing, the newcomer may only replace one of those, even
// if voices are free. Otherwise it replaces any one-shot once no voice is free. Loops never give
// way, so there may be nothing to take.
std::optional<int> Mixer::TakeVoice(const Playback& playback) {
  const auto isCopy = [&](const Playback& other) { return other.voice && other.sound == playback.sound; };
  const bool crowded = std::ranges::count_if(playbacks, isCopy) >= kVoicesPerClip;
  if (crowded || freeVoices.empty()) {
    const auto oldest = std::ranges::find_if(playbacks, [&](const Playback& other) {
      return other.voice && !other.tone.loop && (!crowded || isCopy(other));
    });
    if (oldest == playbacks.end()) return std::nullopt;
    // Starting the newcomer on it fades the old sound out.
    oldest->sounding = false;
    // The voice passes straight over without becoming free. The playback that loses it stays in
    // the list and keeps time, unheard.
    return std::exchange(oldest->voice, std::nullopt);
  }
  // Voices are returned at the back and taken from the front, so the one free the longest goes
  // first, which leaves a voice just given back time to finish.
  const int voice = freeVoices.front();
  freeVoices.erase(freeVoices.begin());
  return voice;
}

// Takes away the voice but not the playback, which goes on keeping time; a loop can get a voice
// again later.
void Mixer::Silence(Playback& playback) {
  const auto voice = std::exchange(playback.voice, std::nullopt);
  playback.sounding = false;
  if (!voice) return;
  output->Stop(*voice);
  freeVoices.push_back(*voice);
}

void Mixer::SilenceAll() {
  for (Playback& playback : playbacks) Silence(playback);
}

}  // namespace engine::audio::detail
