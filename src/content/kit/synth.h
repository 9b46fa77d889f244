#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace content {

/// One sound within a clip. It rises in `attack`, dies away over `seconds`, and ends in silence.
struct Voice {
  enum class Timbre {
    Sine,
    Wood,   ///< A mallet on a wooden bar.
    Bell,   ///< Glassy, with slowly beating overtones.
    Pad,    ///< Warm and sustained, for chords.
    Noise,  ///< A puff; the frequency is where its highs are cut.
    Grit,   ///< A crack or a rattle of debris: noise from about half the frequency to about twice it.
  };

  Timbre timbre = Timbre::Sine;
  float start = 0;  ///< Seconds into the clip.
  float seconds = 0.2f;
  float frequency = 440;
  float glide = 1;  ///< The frequency at the end, as a multiple of that at the start.
  float volume = 1;
  float attack = 0.004f;
};

/// The frequency of a note, where 60 is middle C and 12 make an octave.
float NoteFrequency(int note);

/// The voices mixed and scaled so that the loudest sample is `peak`. What rings past the clip's end comes in
/// again at its start, which makes a loop seamless. The clip is heard at `gain` times its samples.
std::shared_ptr<const engine::AudioClip> Synthesize(std::string name, float seconds, float peak,
                                                    std::vector<Voice> voices, float gain = 1);

}  // namespace content
