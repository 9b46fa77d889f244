#include "content/sounds/sounds.h"

#include <complex>
#include <map>
#include <numeric>

#include "engine/audio/audio.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/loudness.h"
#include "engine/audio/mixer.h"
#include "foundation/framework/pool_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/rocket.h"
#include "support/train_test.h"

namespace {

namespace sounds = content::sounds;
namespace loudness = engine::audio::loudness;
using engine::AudioClip;
using engine::AudioOutput;

constexpr double kRate = AudioClip::kSampleRate;

float Peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

/// Its takes, or the clip itself.
std::vector<sounds::Clip> Plain(const sounds::Clip& clip) {
  if (clip->Takes().empty()) return {clip};
  return {clip->Takes().begin(), clip->Takes().end()};
}

/// As the device plays a mono mix: the same on both of its channels.
loudness::Recording Heard(std::span<const float> samples) {
  return {.sampleRate = AudioClip::kSampleRate, .channels = {samples, samples}};
}

/// The share of a sound's energy that lies between two frequencies.
double ShareBetween(std::span<const float> samples, double low, double high) {
  const std::array edges{low, high};
  return loudness::BandShares(Heard(samples), edges)[1];
}

/// The loudest 400 ms of a clip played at `volume`, as a listener hears it.
loudness::Lufs Loudest(const sounds::Clip& clip, float volume = 1) {
  std::vector<float> samples(clip->Samples().begin(), clip->Samples().end());
  samples.resize(std::max(samples.size(), static_cast<std::size_t>(kRate)));
  for (float& sample : samples) sample *= volume * clip->Gain();
  return loudness::LoudestBlock(Heard(samples));
}

/// Adds up what the mixer asks for as a device would play it: each voice at the gain that it was last given,
/// and a stopped or restarted voice fading out over the output's fade.
class Tape final : public AudioOutput {
 public:
  explicit Tape(std::function<double()> clock) : clock(std::move(clock)) {}

  std::map<std::string, int> starts;  ///< By sound, all takes together.
  std::map<std::string, std::vector<float>> pitches;
  std::map<std::string, std::vector<float>> gains;
  std::map<std::string, int> takes;  ///< By take.

  void Start(int voice, const sounds::Clip& clip, float offset, Tone tone) override {
    Stop(voice);
    const std::string& take = clip->Name();
    const std::string sound = take.substr(0, take.find(' '));
    ++starts[sound];
    ++takes[take];
    pitches[sound].push_back(tone.pitch);
    gains[sound].push_back(tone.gain);
    voices[voice] = {clip, offset * kRate, tone, Now()};
  }

  void Adjust(int voice, Tone tone) override {
    Voice& playing = voices.at(voice);
    Render(playing, Now(), playing.tone.gain);
    playing.tone = tone;
  }

  void Stop(int voice) override {
    const auto found = voices.find(voice);
    if (found == voices.end()) return;
    Render(found->second, Now(), found->second.tone.gain);
    Render(found->second, Now() + static_cast<std::size_t>(kFadeSeconds * kRate), 0);
    voices.erase(found);
  }

  /// Everything, with every voice played out.
  std::span<const float> Samples() {
    for (auto& [number, voice] : voices) {
      const double left = static_cast<double>(voice.clip->Samples().size()) - voice.read;
      const auto end =
          voice.tone.loop ? Now() : voice.at + static_cast<std::size_t>(left / voice.tone.pitch) + 1;
      Render(voice, end, voice.tone.gain);
    }
    voices.clear();
    return samples;
  }

 private:
  struct Voice {
    sounds::Clip clip;
    double read;  ///< Samples into the clip.
    Tone tone;
    std::size_t at;  ///< Samples onto the tape.
  };

  std::size_t Now() const { return static_cast<std::size_t>(clock() * kRate); }

  /// Up to `until`, going over to `endGain` on the way.
  void Render(Voice& voice, std::size_t until, float endGain) {
    const std::span<const float> source = voice.clip->Samples();
    const std::size_t from = voice.at;
    if (samples.size() < until) samples.resize(until);
    for (; voice.at < until; ++voice.at, voice.read += voice.tone.pitch) {
      if (voice.tone.loop) voice.read = std::fmod(voice.read, static_cast<double>(source.size()));
      if (voice.read >= static_cast<double>(source.size())) break;
      const float share = static_cast<float>(voice.at - from) / static_cast<float>(until - from);
      const float gain = voice.tone.gain + (endGain - voice.tone.gain) * share;
      samples[voice.at] += gain * source[static_cast<std::size_t>(voice.read)];
    }
    voice.at = until;
    voice.tone.gain = endGain;
  }

  std::function<double()> clock;
  std::map<int, Voice> voices;
  std::vector<float> samples;
};

TEST(Sounds, EffectsLeaveHeadroomAndBeginAndEndInSilence) {
  for (const auto& sound : {sounds::Click(), sounds::Tick(), sounds::Shot(), sounds::Explosion(),
                            sounds::Crumble(), sounds::Tap(), sounds::Chime(), sounds::Fanfare()}) {
    for (const auto& clip : Plain(sound)) {
      SCOPED_TRACE(clip->Name());
      const std::span<const float> samples = clip->Samples();
      // None is loud enough alone to be turned down.
      EXPECT_GT(Peak(samples), 0.1f);
      EXPECT_LT(Peak(samples) * clip->Gain(), engine::audio::detail::Mixer::kHeadroom);
      EXPECT_LT(std::max(Peak(samples.first(2)), Peak(samples.last(2))), 0.005f);
      EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / std::ssize(samples), 0, 0.005f);
      EXPECT_NEAR(clip->PeakBetween(0, clip->Length()), Peak(samples), 1e-6f);
    }
  }
}

TEST(Sounds, EachIsMadeOnceAndTheCommonestComeInSeveralTakes) {
  EXPECT_EQ(sounds::Explosion(), sounds::Explosion());
  EXPECT_EQ(sounds::Lullaby(), sounds::Lullaby());
  for (const auto& sound : {sounds::Shot(), sounds::Explosion(), sounds::Crumble()}) {
    SCOPED_TRACE(sound->Name());
    const auto takes = Plain(sound);
    ASSERT_GE(takes.size(), 3u);
    for (std::size_t i = 1; i < takes.size(); ++i) {
      const auto first = takes[0]->Samples();
      const auto other = takes[i]->Samples();
      EXPECT_FALSE(std::ranges::equal(first.first(std::min(first.size(), other.size())),
                                      other.first(std::min(first.size(), other.size()))));
    }
  }
  // The explosion's takes begin a few milliseconds apart.
  std::vector<double> onsets;
  for (const auto& take : Plain(sounds::Explosion())) {
    const auto samples = take->Samples();
    const auto loud = std::ranges::find_if(samples, [](float sample) { return std::abs(sample) > 0.01f; });
    onsets.push_back(static_cast<double>(loud - samples.begin()) / kRate);
  }
  const auto [earliest, latest] = std::ranges::minmax(onsets);
  EXPECT_GT(latest - earliest, 0.006);
  EXPECT_LT(latest - earliest, 0.02);
}

/// What a phone's small speaker plays of a sound: little below 200 Hz.
loudness::Lufs OnAPhone(const sounds::Clip& clip, float volume = 1) {
  return Loudest(clip, volume) + 10 * std::log10(ShareBetween(clip->Samples(), 200, 20000));
}

TEST(Sounds, ABombStandsOutFromTheGunsOnAPhonesSpeaker) {
  for (const auto& bomb : Plain(sounds::Explosion())) {
    for (const auto& shot : Plain(sounds::Shot())) {
      SCOPED_TRACE(bomb->Name() + " against " + shot->Name());
      EXPECT_GT(ShareBetween(bomb->Samples(), 200, 800), 0.5);
      EXPECT_GT(OnAPhone(bomb), OnAPhone(shot) + 3);
    }
  }
}

TEST(Sounds, ACollapseIsClearlyLouderThanAShotAndCracksWhereAPhoneIsClear) {
  constexpr float kSmallestCollapse = 0.85f;  // The volume at which a single piece falls.
  for (const auto& crumble : Plain(sounds::Crumble())) {
    SCOPED_TRACE(crumble->Name());
    EXPECT_GT(ShareBetween(crumble->Samples(), 1000, 5000), 0.5);
    for (const auto& shot : Plain(sounds::Shot())) {
      EXPECT_GT(Loudest(crumble, kSmallestCollapse), Loudest(shot) + 3) << shot->Name();
      EXPECT_LT(ShareBetween(shot->Samples(), 1000, 5000), 0.2) << shot->Name();
    }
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

class Battle : public TrainTest {
 protected:
  /// Wagons of every level up to `highest`, the highest first.
  static Levels Train(int count, int highest = 6) {
    Levels levels;
    for (int i = 0; i < count; ++i) levels.push_back((count - 1 - i) * (highest + 1) / count);
    return levels;
  }

  /// Launches into the menu of level 21 with that train, and listens from then on.
  Tape& Open(const Levels& train) {
    SaveTrain(train);
    setup.prefs["Level"] = 21;
    SkipIntroductions();
    Launch();
    auto output = std::make_unique<Tape>([this] { return Elapsed(); });
    Tape& tape = *output;
    engine::audio::SetOutput(std::move(output));
    return tape;
  }

  /// Presses Play and fights for that long, tapping the town as a keen player does.
  void Fight(double seconds) {
    PressWhenReady("Play");
    for (const double end = Elapsed() + seconds; Elapsed() < end;) {
      Tap(engine::Vec2(270, 500));
      Wait(0.2);
    }
  }

  static std::span<const float> Between(std::span<const float> samples, double from, double to) {
    const auto at = [&](double seconds) {
      return std::min(samples.size(), static_cast<std::size_t>(seconds * kRate));
    };
    return samples.subspan(at(from), at(to) - at(from));
  }
};

/// Bombs at once, whose peaks could add up to far more than full scale.
constexpr int kVolley = 8;

TEST_F(Battle, AFullTrainAnAirStrikeAndCollapsesStayBelowFullScale) {
  TrainTest::SaveTrain(Levels(12, 2));
  setup.prefs["Level"] = 21;
  setup.prefs["ad_ticket"] = 1;
  StartRun();
  auto output = std::make_unique<Tape>([this] { return Elapsed(); });
  Tape& tape = *output;
  engine::audio::SetOutput(std::move(output));
  Until([] { return CanPress("AirstrikeOffer"); });
  Tap("AirstrikeOffer");

  int collapses = 0;
  ActionManager::PlayCollapseSound.Add(engine::Owner::Nobody(), [&](int) { ++collapses; });
  float budget = 1;
  const auto step = [&] {
    Frame();
    budget = std::min(budget, engine::audio::detail::Mixer::Get().Budget());
  };
  for (const double middle = Elapsed() + 4; Elapsed() < middle;) step();

  // Let a building's bombs go off together, and bring every building down at once by taking away what each
  // stands on.
  for (int i = 0; i < kVolley; ++i) {
    PoolManager::GetItemFromPool(PoolType::Rocket, {0, 0.5f, 0})->GetComponent<Rocket>()->Explode(1);
  }
  collapses = 0;
  for (const auto& building : ActionManager::GetAllBuilding()) {
    if (!building->rootShatter) continue;
    for (const auto& piece : std::vector(building->rootShatter->GetNeighbors())) {
      if (piece) piece->Die();
    }
  }
  const int crumbles = tape.starts["Crumble"];
  step();
  EXPECT_GE(collapses, 3);
  EXPECT_GE(tape.starts["Crumble"] - crumbles, 1);
  EXPECT_LE(tape.starts["Crumble"] - crumbles, 2) << "Buildings that fall together do not roar";
  for (const double end = Elapsed() + 4; Elapsed() < end;) step();

  EXPECT_GE(tape.starts["Shot"], 20);
  EXPECT_GE(tape.starts["Explosion"], kVolley);
  EXPECT_LT(budget, 1) << "The strike is meant to be loud enough to be turned down";
  const float peak = Peak(tape.Samples());
  EXPECT_LT(peak, 1);

  const auto [lowest, highest] = std::ranges::minmax(tape.pitches["Explosion"]);
  EXPECT_GT(highest - lowest, 0.05f);
  EXPECT_GE(std::ssize(tape.takes), 4 + 3 + 2);
}

TEST_F(Battle, StandsNearItsLoudnessWithTheMenuMusicBelowIt) {
  Tape& tape = Open(Train(15));
  const double menuFrom = Elapsed() + 1;
  Wait(5);
  const double menuTo = Elapsed();
  Fight(15);
  const std::span<const float> all = tape.Samples();
  const loudness::Recording battle = Heard(Between(all, menuTo + 2, Elapsed()));
  const loudness::Lufs menu = loudness::Integrated(Heard(Between(all, menuFrom, menuTo)));

  EXPECT_GT(loudness::Integrated(battle), -18);
  EXPECT_LT(loudness::Integrated(battle), -14);
  EXPECT_LT(loudness::PeakDbfs(battle), -1);
  EXPECT_GT(loudness::Integrated(battle) - menu, 6);
  EXPECT_LT(loudness::Integrated(battle) - menu, 10);
}

TEST_F(Battle, AFullTrainSoundsFullerThanThreeWagons) {
  // Long enough for the short train's few shots and the long one's many to settle into their pace.
  constexpr double kFightSeconds = 15;
  const auto listen = [this](const Levels& train) {
    Tape& tape = Open(train);
    Fight(kFightSeconds);
    const int shots = tape.starts["Shot"];
    return std::pair(shots, loudness::Integrated(Heard(tape.Samples())));
  };
  const auto [fewShots, few] = listen(Levels(3, 6));
  const auto [manyShots, many] = listen(Train(15));
  EXPECT_GT(many, few + 2);
  EXPECT_GT(manyShots, fewShots * 5 / 4);
}

TEST_F(Battle, ABulletWithinTheGapIsHeardWhenItEndsAndManyBulletsSoundLouder) {
  Tape& tape = Open(Train(1));
  const auto shots = [&] { return tape.starts["Shot"]; };

  // Guns that fire together are heard as one shot; one that fires a frame later, as one more at the end of
  // the gap, and no sooner.
  for (int i = 0; i < 3; ++i) ActionManager::PlayBulletSound();
  Frame();
  EXPECT_EQ(shots(), 1);
  ActionManager::PlayBulletSound();
  ActionManager::PlayBulletSound();
  Wait(0.05);
  EXPECT_EQ(shots(), 1);
  Wait(0.1);
  EXPECT_EQ(shots(), 2);
  Wait(1);
  EXPECT_EQ(shots(), 2);

  // A lone bullet is heard softly; a train's worth, one a frame, at nearly full volume.
  Wait(3);
  ActionManager::PlayBulletSound();
  Frame();
  const float lone = tape.gains["Shot"].back();
  for (int frame = 0; frame < 60; ++frame) {
    ActionManager::PlayBulletSound();
    Frame();
  }
  const float many = tape.gains["Shot"].back();
  EXPECT_LT(lone, 0.55f);
  EXPECT_GT(many, 0.9f);
  EXPECT_LE(shots(), 2 + 1 + 60 * Driver::kFrame / 0.09 + 1) << "No more often than one in the gap";
}

}  // namespace
