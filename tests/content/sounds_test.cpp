#include "content/sounds/sounds.h"

#include <map>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "support/train_test.h"

namespace {

namespace sounds = content::sounds;

float Peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

/// Adds up all that is started, as if nothing were ever cut short.
class Tape final : public engine::AudioOutput {
 public:
  explicit Tape(std::function<double()> clock) : clock(std::move(clock)) {}

  std::vector<float> samples;
  std::map<std::string, int> starts;

  void Start(int, const sounds::Clip& clip, float, Tone tone) override {
    ++starts[clip->Name()];
    const std::span<const float> source = clip->Samples();
    auto at = static_cast<std::size_t>(clock() * engine::AudioClip::kSampleRate);
    for (double read = 0; read < static_cast<double>(source.size()); read += tone.pitch, ++at) {
      if (at >= samples.size()) samples.resize(at + 1);
      samples[at] += tone.gain * source[static_cast<std::size_t>(read)];
    }
  }
  void Adjust(int, Tone) override {}
  void Stop(int) override {}

 private:
  std::function<double()> clock;
};

TEST(Sounds, EffectsLeaveHeadroomAndBeginAndEndInSilence) {
  for (const auto& clip : {sounds::Click(), sounds::Tick(), sounds::Shot(), sounds::Explosion(),
                           sounds::Chime(), sounds::Fanfare()}) {
    SCOPED_TRACE(clip->Name());
    const std::span<const float> samples = clip->Samples();
    EXPECT_GT(Peak(samples), 0.1f);
    EXPECT_LT(Peak(samples), 0.5f);
    EXPECT_LT(std::max(Peak(samples.first(2)), Peak(samples.last(2))), 0.005f);
    EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / std::ssize(samples), 0, 0.005f);
  }
}

TEST(Sounds, MusicLoopsWithoutAClick) {
  for (const auto& clip : {sounds::Lullaby(), sounds::Stroll()}) {
    SCOPED_TRACE(clip->Name());
    const std::span<const float> samples = clip->Samples();
    EXPECT_LT(Peak(samples), 1);
    // A click is a kink: a sample that is far from the middle between its neighbours.
    float sharpest = 0;
    for (std::size_t i = 0, count = samples.size(); i < count; ++i) {
      const float middle = (samples[i] + samples[(i + 2) % count]) / 2;
      sharpest = std::max(sharpest, std::abs(samples[(i + 1) % count] - middle));
    }
    EXPECT_LT(sharpest, 0.03f);
  }
}

using Battle = TrainTest;

TEST_F(Battle, AFullTrainAndAnAirStrikeDoNotClip) {
  SaveTrain(Levels(12, 2));
  setup.prefs["Level"] = 21;
  setup.prefs["ad_ticket"] = 1;
  StartRun();
  auto output = std::make_unique<Tape>([this] { return Elapsed(); });
  Tape& tape = *output;
  engine::audio::SetOutput(std::move(output));
  Until([] { return CanPress("AirstrikeOffer"); });
  Tap("AirstrikeOffer");
  Wait(8);

  EXPECT_GE(tape.starts["Shot"], 20);
  EXPECT_GE(tape.starts["Explosion"], 1);
  EXPECT_LT(Peak(tape.samples), 1);
}

}  // namespace
