#include "content/sounds/sounds.h"

#include <array>
#include <functional>
#include <map>

#include "content/kit/synth.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/global.h"
#include "engine/core/random.h"

namespace content::sounds {
namespace {

using enum Voice::Timbre;

constexpr int kRest = 0;
constexpr float kMillisecond = 0.001f;

// The loudest sample of each battle sound. A bomb and a collapse are louder than a shot by their bodies and
// their length, not by their peaks, so that they seldom take the mix past its headroom when they meet the
// guns.
constexpr float kShotPeak = 0.52f;
constexpr float kExplosionPeak = 0.56f;
constexpr float kCrumblePeak = 0.56f;

/// The remote plays the music far down, at a twentieth of full volume; the loops are heard this many times
/// above their samples, so that at that volume the menu sits about 8 LU below a battle.
constexpr float kMusicGain = 5;

/// A clip is made once in a launch, however many sources play it, so that the mixer knows its copies.
Clip Once(const std::string& name, const std::function<Clip()>& make) {
  struct Library {
    std::map<std::string, Clip, std::less<>> clips;
  };
  Clip& clip = engine::Global<Library>().clips[name];
  if (!clip) clip = make();
  return clip;
}

/// `count` takes of one sound, each made by `take` from its number.
Clip Takes(const std::string& name, int count, const std::function<Clip(std::string, int)>& take) {
  std::vector<engine::AudioClip::Take> takes;
  for (int i = 0; i < count; ++i) takes.push_back(take(name + " " + std::to_string(i + 1), i));
  return std::make_shared<engine::AudioClip>(name, std::move(takes));
}

struct Bar {
  std::array<int, 3> chord;
  std::array<int, 8> melody;  ///< Half beats.
};

Clip Tune(std::string name, float beatsPerMinute, Voice::Timbre lead, const std::vector<Bar>& bars) {
  const float beat = 60 / beatsPerMinute;
  std::vector<Voice> voices;
  float time = 0;
  for (const Bar& bar : bars) {
    for (const int note : bar.chord) {
      voices.push_back({Pad, time, 4.6f * beat, NoteFrequency(note), 1, 0.16f, beat});
    }
    voices.push_back({Sine, time, 2 * beat, NoteFrequency(bar.chord[0] - 12), 1, 0.6f, 0.02f});
    voices.push_back({Sine, time + 2 * beat, 2 * beat, NoteFrequency(bar.chord[2] - 12), 1, 0.45f, 0.02f});
    for (const int note : bar.melody) {
      if (note != kRest) voices.push_back({lead, time, 2 * beat, NoteFrequency(note), 1, 0.5f, 0.008f});
      time += beat / 2;
    }
  }
  // The music is played very quietly, so it uses nearly the whole range.
  return Synthesize(std::move(name), time, 0.95f, std::move(voices), kMusicGain);
}

/// Notes one after the other, all ringing until `seconds`.
Clip Arpeggio(std::string name, float seconds, float gap, float peak, const std::vector<int>& notes) {
  std::vector<Voice> voices;
  for (const int note : notes) {
    const float start = gap * static_cast<float>(voices.size());
    voices.push_back({Bell, start, seconds - start, NoteFrequency(note)});
  }
  return Synthesize(std::move(name), seconds, peak, std::move(voices));
}

}  // namespace

Clip Click() {
  return Once("Click", [] { return Synthesize("Click", 0.1f, 0.3f, {{Wood, 0, 0.09f, 520, 1.5f}}); });
}

Clip Tick() {
  return Once("Tick", [] {
    return Synthesize("Tick", 0.05f, 0.22f, {{Wood, 0, 0.04f, 980, 0.8f, 1, 0.002f}});
  });
}

Clip Shot() {
  // A thump with a knock above it, a rumble, a puff and a short crack, differently tuned in each take. The
  // knock and the crack are what a phone's speaker plays of it; the crack is kept short and soft, so that it
  // does not tire. They follow one another by a few milliseconds, so that their peaks do not add up. The
  // grain of the noises follows their start.
  struct Tuning {
    float thump, fall, knock, puff, body;
  };
  static constexpr std::array<Tuning, 4> kTakes{{
      {300, 0.55f, 640, 1500, 0.4f},
      {270, 0.6f, 580, 1900, 0.34f},
      {330, 0.5f, 700, 1250, 0.45f},
      {285, 0.58f, 610, 2300, 0.3f},
  }};
  return Once("Shot", [] {
    return Takes("Shot", kTakes.size(), [](std::string name, int take) {
      const Tuning& tuning = kTakes[static_cast<std::size_t>(take)];
      const float start = static_cast<float>(take) * kMillisecond;
      return Synthesize(std::move(name), 0.3f, kShotPeak,
                        {{Grit, start, 0.06f, 1.2f * tuning.puff, 0.8f, 0.6f, 0.001f},
                         {Sine, start + 0.006f, 0.2f, tuning.thump, tuning.fall, 0.8f},
                         {Wood, start + 0.012f, 0.12f, tuning.knock, 0.7f, 0.6f},
                         {Noise, start, 0.12f, tuning.puff, 0.3f, 1.5f * tuning.body, 0.01f},
                         {Noise, start, 0.22f, 1000, 0.6f, 0.6f, 0.025f}});
    });
  });
}

Clip Explosion() {
  // Below the thump, which a phone's speaker hardly plays, a held body from 330 Hz down to 200 and a crack
  // carry it, longer and fuller than any shot. Each take begins a few milliseconds later than the one before,
  // so that bombs that go off together are heard as several.
  constexpr int kTakes = 4;
  constexpr float kLatestStart = 0.012f;
  return Once("Explosion", [] {
    return Takes("Explosion", kTakes, [](std::string name, int take) {
      const float start = kLatestStart * static_cast<float>(take) / (kTakes - 1);
      const float tune = 1 + 0.04f * static_cast<float>(take % 2 ? take : -take);
      return Synthesize(std::move(name), 0.9f + start, kExplosionPeak,
                        {{Grit, start, 0.14f, 1800 * tune, 0.6f, 0.5f, 0.002f},
                         {Sine, start + 0.01f, 0.5f, 110, 0.35f, 0.3f},
                         {Pad, start + 0.005f, 0.6f, 330 * tune, 0.62f, 0.7f, 0.01f},
                         {Sine, start + 0.015f, 0.45f, 520 * tune, 0.6f, 0.5f, 0.01f},
                         {Noise, start, 0.88f, 1100, 0.3f, 0.8f, 0.03f}});
    });
  });
}

Clip Crumble() {
  // A crack as the building gives, a thud under it, and debris that rattles on a slide of rubble, thinning
  // out as it settles; no two takes alike. The crack and the debris lie between 1 and 5 kHz, where a phone's
  // speaker is clearest and the guns are not.
  constexpr int kTakes = 4;
  constexpr int kPebbles = 24;
  constexpr float kSeconds = 0.9f;
  return Once("Crumble", [] {
    return Takes("Crumble", kTakes, [](std::string name, int take) {
      engine::RandomGenerator dice(static_cast<std::uint64_t>(take) + 1);
      std::vector<Voice> voices{{Grit, 0, 0.35f, dice.Range(1400.f, 1900.f), 0.6f, 0.8f, 0.002f},
                                {Pad, 0.004f, 0.25f, dice.Range(380.f, 460.f), 0.6f, 0.3f, 0.005f},
                                {Grit, 0.02f, 0.5f, 1600, 0.6f, 0.6f, 0.05f},
                                {Noise, 0.02f, 0.6f, 900, 0.5f, 0.3f, 0.06f}};
      for (int i = 0; i < kPebbles; ++i) {
        const float share = static_cast<float>(i) / kPebbles;
        const float start = 0.05f + 0.65f * share * share + dice.Range(0.f, 0.03f);
        voices.push_back({Grit, start, dice.Range(0.02f, 0.04f), dice.Range(1200.f, 2600.f), 0.9f,
                          dice.Range(0.5f, 0.9f) * (1 - share) * (1 - share), 0.001f});
      }
      return Synthesize(std::move(name), kSeconds, kCrumblePeak, std::move(voices));
    });
  });
}

Clip Tap() {
  return Once("Tap", [] {
    return Synthesize("Tap", 0.12f, 0.14f, {{Wood, 0, 0.1f, 660, 1.2f}, {Sine, 0, 0.06f, 1320, 0.9f, 0.25f}});
  });
}

Clip Chime() {
  return Once("Chime", [] { return Arpeggio("Chime", 0.5f, 0.07f, 0.2f, {79, 84}); });
}

Clip Fanfare() {
  return Once("Fanfare", [] { return Arpeggio("Fanfare", 1.6f, 0.11f, 0.34f, {67, 72, 76, 79, 84}); });
}

Clip Lullaby() {
  return Once("Lullaby", [] {
    return Tune("Lullaby", 76, Bell,
                {{{53, 57, 60}, {72, 0, 0, 69, 77, 0, 76, 0}},
                 {{50, 53, 57}, {74, 0, 0, 0, 69, 0, 72, 0}},
                 {{46, 50, 53}, {70, 0, 0, 74, 77, 0, 74, 0}},
                 {{48, 52, 55}, {72, 0, 0, 0, 67, 0, 0, 0}},
                 {{53, 57, 60}, {69, 0, 72, 0, 81, 0, 79, 77}},
                 {{46, 50, 53}, {74, 0, 0, 77, 70, 0, 0, 0}},
                 {{48, 52, 55}, {67, 0, 72, 0, 76, 0, 79, 0}},
                 {{53, 57, 60}, {77, 0, 0, 0, 0, 0, 0, 0}}});
  });
}

Clip Stroll() {
  return Once("Stroll", [] {
    return Tune("Stroll", 96, Wood,
                {{{48, 52, 55}, {76, 0, 79, 76, 0, 72, 74, 0}},
                 {{45, 48, 52}, {76, 0, 0, 69, 72, 0, 0, 0}},
                 {{53, 57, 60}, {69, 72, 77, 0, 76, 0, 72, 0}},
                 {{55, 59, 62}, {74, 0, 0, 0, 67, 0, 71, 74}},
                 {{48, 52, 55}, {79, 0, 76, 79, 0, 84, 81, 0}},
                 {{53, 57, 60}, {77, 0, 81, 0, 0, 77, 76, 0}},
                 {{55, 59, 62}, {74, 0, 67, 71, 74, 0, 76, 74}},
                 {{48, 52, 55}, {72, 0, 0, 0, 0, 0, 67, 72}}});
  });
}

}  // namespace content::sounds
