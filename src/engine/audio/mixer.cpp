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
  SilenceAll();
  output = std::move(value);
}

void Mixer::Play(AudioSource& source) {
  Stop(source);
  playbacks.push_back({.source = source, .clip = source.clip});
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
  std::erase_if(playbacks, [](const Playback& playback) { return !playback.clip; });

  for (Playback& playback : playbacks) {
    if (output && !inBackground) Guarded("Sound output", [&] { Sound(playback); });
    playback.begun = true;
  }
}

AudioOutput::Tone Mixer::ToneOf(const AudioSource& source) const {
  const float gain = std::clamp(source.volume, 0.f, 1.f) * busVolumes[static_cast<int>(source.bus)];
  return {gain * masterVolume, std::max(source.pitch, kLowestPitch), source.loop};
}

void Mixer::Advance(Playback& playback, double seconds) {
  if (!playback.begun) return;
  const AudioOutput::Tone tone = ToneOf(*playback.source);
  playback.position += seconds * tone.pitch;
  if (tone.loop) {
    playback.position = std::fmod(playback.position, playback.clip->Length());
  } else if (playback.position >= playback.clip->Length() - time::kTolerance) {
    // The device runs a little behind, so its voice is left to finish.
    if (playback.voice) freeVoices.push_back(*playback.voice);
    playback.clip = nullptr;
  }
}

void Mixer::Sound(Playback& playback) {
  const AudioOutput::Tone tone = ToneOf(*playback.source);
  const bool changed = std::exchange(playback.tone, tone) != tone;
  if (playback.voice) {
    if (changed) output->Adjust(*playback.voice, tone);
    return;
  }
  // A loop may join late; an effect that missed its beginning stays unheard.
  if (tone.gain == 0 || (playback.begun && !tone.loop)) return;
  if (tone.loop && !output->Prepare(playback.clip)) return;
  playback.voice = TakeVoice(playback);
  if (!playback.voice) return;
  output->Start(*playback.voice, playback.clip, static_cast<float>(playback.position), tone);
}

std::optional<int> Mixer::TakeVoice(const Playback& playback) {
  const auto isCopy = [&](const Playback& other) { return other.voice && other.clip == playback.clip; };
  const bool crowded = std::ranges::count_if(playbacks, isCopy) >= kVoicesPerClip;
  if (crowded || freeVoices.empty()) {
    const auto oldest = std::ranges::find_if(playbacks, [&](const Playback& other) {
      return other.voice && !other.tone.loop && (!crowded || isCopy(other));
    });
    if (oldest == playbacks.end()) return std::nullopt;
    return std::exchange(oldest->voice, std::nullopt);
  }
  const int voice = freeVoices.front();
  freeVoices.erase(freeVoices.begin());
  return voice;
}

void Mixer::Silence(Playback& playback) {
  const auto voice = std::exchange(playback.voice, std::nullopt);
  if (!voice) return;
  output->Stop(*voice);
  freeVoices.push_back(*voice);
}

void Mixer::SilenceAll() {
  for (Playback& playback : playbacks) Silence(playback);
}

}  // namespace engine::audio::detail
