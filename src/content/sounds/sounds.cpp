#include "content/sounds/sounds.h"

#include <array>

#include "content/kit/synth.h"

namespace content::sounds {
namespace {

using enum Voice::Timbre;

constexpr int kRest = 0;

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
  return Synthesize(std::move(name), time, 0.95f, std::move(voices));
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

Clip Click() { return Synthesize("Click", 0.1f, 0.3f, {{Wood, 0, 0.09f, 520, 1.5f}}); }

Clip Tick() { return Synthesize("Tick", 0.05f, 0.22f, {{Wood, 0, 0.04f, 980, 0.8f, 1, 0.002f}}); }

Clip Shot() {
  return Synthesize("Shot", 0.15f, 0.16f, {{Sine, 0, 0.13f, 300, 0.3f}, {Noise, 0, 0.08f, 1500, 0.3f, 0.4f}});
}

Clip Explosion() {
  return Synthesize("Explosion", 0.9f, 0.32f,
                    {{Sine, 0, 0.5f, 110, 0.35f}, {Noise, 0, 0.88f, 900, 0.1f, 0.7f}});
}

Clip Chime() { return Arpeggio("Chime", 0.5f, 0.07f, 0.2f, {79, 84}); }

Clip Fanfare() { return Arpeggio("Fanfare", 1.6f, 0.11f, 0.34f, {67, 72, 76, 79, 84}); }

Clip Lullaby() {
  return Tune("Lullaby", 76, Bell,
              {{{53, 57, 60}, {72, 0, 0, 69, 77, 0, 76, 0}},
               {{50, 53, 57}, {74, 0, 0, 0, 69, 0, 72, 0}},
               {{46, 50, 53}, {70, 0, 0, 74, 77, 0, 74, 0}},
               {{48, 52, 55}, {72, 0, 0, 0, 67, 0, 0, 0}},
               {{53, 57, 60}, {69, 0, 72, 0, 81, 0, 79, 77}},
               {{46, 50, 53}, {74, 0, 0, 77, 70, 0, 0, 0}},
               {{48, 52, 55}, {67, 0, 72, 0, 76, 0, 79, 0}},
               {{53, 57, 60}, {77, 0, 0, 0, 0, 0, 0, 0}}});
}

Clip Stroll() {
  return Tune("Stroll", 96, Wood,
              {{{48, 52, 55}, {76, 0, 79, 76, 0, 72, 74, 0}},
               {{45, 48, 52}, {76, 0, 0, 69, 72, 0, 0, 0}},
               {{53, 57, 60}, {69, 72, 77, 0, 76, 0, 72, 0}},
               {{55, 59, 62}, {74, 0, 0, 0, 67, 0, 71, 74}},
               {{48, 52, 55}, {79, 0, 76, 79, 0, 84, 81, 0}},
               {{53, 57, 60}, {77, 0, 81, 0, 0, 77, 76, 0}},
               {{55, 59, 62}, {74, 0, 67, 71, 74, 0, 76, 74}},
               {{48, 52, 55}, {72, 0, 0, 0, 0, 0, 67, 72}}});
}

}  // namespace content::sounds
