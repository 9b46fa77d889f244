/*
 * Plays sources through the audio system and checks which voices reach the output, and how loud. A
 * recording output stands in for the device: Listen hands it over and returns its map of voices,
 * which the mixer then updates once a frame. Without Listen nothing is recorded, and sources only
 * keep time. Clips last a second unless stated and are made of constant samples, so that gains and
 * sums can be worked out by hand.
 */
#include "engine/audio/audio.h"

#include <map>
#include <ranges>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Voice {
  std::string clip;
  float offset;
  AudioOutput::Tone tone;
};

// Keeps just the voices that are sounding now: Start adds or replaces one and Stop removes it.
// Adjust throws for a voice that was never started.
struct RecordingOutput final : AudioOutput {
  std::map<int, Voice> voices;

  void Start(int voice, const std::shared_ptr<const AudioClip>& clip, float offset, Tone tone) override {
    voices[voice] = {clip->Name(), offset, tone};
  }
  void Adjust(int voice, Tone tone) override { voices.at(voice).tone = tone; }
  void Stop(int voice) override { voices.erase(voice); }
};

class AudioTest : public EngineTest {
 protected:
  std::map<int, Voice>& Listen() {
    auto output = std::make_unique<RecordingOutput>();
    // The reference is taken before the output is moved away. Moving the pointer leaves the object
    // where it is, so the map stays valid for as long as the audio system keeps this output.
    auto& voices = output->voices;
    audio::SetOutput(std::move(output));
    return voices;
  }

  /// Every sample of these clips is `kLevel`.
  static constexpr float kLevel = 0.5f;

  // Clips are kept by name, so two calls with one name share a clip and count as copies of the
  // same sound. clipsMade rises only when samples are really asked for.
  AudioSource& Play(std::string name, bool loop = false) {
    auto& clip = clips[name];
    if (!clip) {
      clip = std::make_shared<AudioClip>(name, 1, [this](std::span<float> samples) {
        ++clipsMade;
        std::ranges::fill(samples, kLevel);
      });
    }
    auto& source = Spawn<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.Play();
    return source;
  }

  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
  int clipsMade = 0;
};

TEST_F(AudioTest, SourcesKeepRealTimeWithoutADeviceOrSamples) {
  time::SetScale(0);
  AudioSource& plain = Play("shot");
  AudioSource& high = Play("shot");
  high.pitch = 2;
  AudioSource& music = Play("music", true);
  // At double pitch the one-second clip is over after 0.5 seconds, at normal pitch after 1. Both
  // go by real time, since the time scale is 0.
  Wait(0.6);
  EXPECT_TRUE(plain.IsPlaying());
  EXPECT_FALSE(high.IsPlaying());
  Wait(0.6);
  EXPECT_FALSE(plain.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(clipsMade, 0);
}

TEST_F(AudioTest, VolumesMultiplyAndDisablingSilences) {
  const auto& voices = Listen();
  AudioSource& music = Play("music", true);
  music.bus = AudioBus::Music;
  music.volume = 0.5f;
  Frame();
  audio::SetMasterVolume(0.5f);
  audio::SetBusVolume(AudioBus::Music, 0.5f);
  audio::SetBusVolume(AudioBus::Effects, 0);
  Play("shot");
  Frame();
  // The shot plays on a bus at volume 0 and gets no voice at all, which leaves only the music. Its
  // gain is source times bus times master: 0.5 * 0.5 * 0.5 = 0.125.
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices.begin()->second.tone.gain, 0.125f);

  music.SetEnabled(false);
  // Play on a disabled source does nothing. Enabling it again starts it only because playOnAwake
  // has been set in between.
  music.Play();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(voices.empty());
  music.playOnAwake = true;
  music.SetEnabled(true);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, MusicRejoinsInTimeAfterTheBackground) {
  const auto& voices = Listen();
  Play("music", true);
  Frame();
  running.pauseChanged(true);
  Wait(1.5);
  EXPECT_TRUE(voices.empty());
  running.pauseChanged(false);
  Frame();
  ASSERT_EQ(voices.size(), 1u);
  // The loop is one second long and 1.5 seconds went by, so it comes back at 1.5 - 1 = 0.5, give
  // or take a frame.
  EXPECT_NEAR(voices.begin()->second.offset, 0.5f, 0.03f);
}

TEST_F(AudioTest, ABarrageNeverCrowdsOutMusicOrANewSound) {
  const auto& voices = Listen();
  const auto count = [&](std::string_view clip) {
    return std::ranges::count_if(voices, [&](const auto& voice) { return voice.second.clip == clip; });
  };
  Play("music", true);
  for (int i = 0; i < 50; ++i) Play("shot");
  Frame();
  // Fifty copies of one sound get eight voices between them.
  EXPECT_EQ(count("shot"), 8);
  for (int i = 0; i < 50; ++i) Play(std::to_string(i));
  Frame();
  // Fifty different sounds fill every voice there is. The music, though it is the oldest, keeps
  // its own, and the newest sound gets one as well.
  EXPECT_EQ(std::ssize(voices), AudioOutput::kVoices);
  EXPECT_EQ(count("music"), 1);
  EXPECT_EQ(count("49"), 1);
}

TEST_F(AudioTest, ManyVoicesAreTurnedDownTogetherAndASingleOneNever) {
  const auto& voices = Listen();
  AudioSource& alone = Play("alone");
  Frame();
  EXPECT_EQ(voices.begin()->second.tone.gain, 1);

  for (int i = 0; i < 20; ++i) Play(std::to_string(i));
  Frame();
  EXPECT_EQ(std::ssize(voices), 21);
  const float each = voices.begin()->second.tone.gain;
  // All 21 clips hold the same constant level, so their sum peaks at 21 times one of them. The
  // shared gain brings that sum down to exactly the headroom.
  EXPECT_NEAR(each * kLevel * 21, audio::detail::Mixer::kHeadroom, 1e-5f);
  EXPECT_TRUE(std::ranges::all_of(voices, [&](const auto& voice) { return voice.second.tone.gain == each; }));

  // Once they have died away, the mix comes back up, gradually.
  const auto& mixer = audio::detail::Mixer::Get();
  Wait(1.1);
  alone.Play();
  Frame();
  // Over a second after the crowd has ended the budget is still on its way up, so a new sound does
  // not jump to full volume.
  EXPECT_GT(mixer.Budget(), 0.2f);
  EXPECT_LT(mixer.Budget(), 1);
  Wait(audio::detail::Mixer::kRecoverySeconds);
  EXPECT_EQ(mixer.Budget(), 1);
}

TEST_F(AudioTest, LoudSoundsThatPeakApartAreNotTurnedDown) {
  Listen();
  // Loud for a tenth of a second, from `loudFrom` seconds into it, and nearly silent otherwise.
  const auto burst = [](std::string name, float loudFrom) {
    return std::make_shared<AudioClip>(name, 1, [loudFrom](std::span<float> samples) {
      for (std::size_t i = 0; i < samples.size(); ++i) {
        const double seconds = static_cast<double>(i) / AudioClip::kSampleRate;
        samples[i] = seconds >= loudFrom && seconds < loudFrom + 0.1 ? 0.6f : 0.01f;
      }
    });
  };
  auto& late = Spawn<AudioSource>();
  late.clip = burst("late", 0.5f);
  auto& early = Spawn<AudioSource>();
  early.clip = burst("early", 0);
  late.Play();
  // The early clip starts 0.35 seconds after the late one, so their bursts fall at 0.35 to 0.45
  // and 0.5 to 0.6. The sum never passes 0.6 + 0.01, although the two peaks added up would be 1.2.
  Wait(0.35);
  early.Play();
  const auto& mixer = audio::detail::Mixer::Get();
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    EXPECT_EQ(mixer.Budget(), 1) << "frame " << frame;
  }
  // Played so that their bursts meet, the two are turned down.
  late.Play();
  // Now the early clip starts just as the late one reaches its burst, and the peaks do add up to
  // 1.2.
  Wait(0.5);
  early.Play();
  Frame();
  EXPECT_LT(mixer.Budget(), 1);
}

TEST_F(AudioTest, AClipHeardAboveItsSamplesCountsAtItsGain) {
  const auto& voices = Listen();
  auto& music = Spawn<AudioSource>();
  music.clip = std::make_shared<AudioClip>(
      "music", 1, [](std::span<float> samples) { std::ranges::fill(samples, 0.2f); }, 8);
  music.volume = 0.05f;
  music.Play();
  Frame();
  ASSERT_EQ(voices.size(), 1u);
  // The clip's own gain of 8 multiplies the volume: 0.05 * 8 = 0.4.
  EXPECT_FLOAT_EQ(voices.begin()->second.tone.gain, 0.4f);
  // Turned all the way up, it would pass full scale alone, and is held below it.
  music.volume = 1;
  Frame();
  EXPECT_FLOAT_EQ(voices.begin()->second.tone.gain * 0.2f, audio::detail::Mixer::kHeadroom);
}

TEST_F(AudioTest, EachPlayPicksATakeButNeverTheSameTwiceInARow) {
  const auto& voices = Listen();
  std::vector<AudioClip::Take> takes;
  for (const char* name : {"shot a", "shot b", "shot c"}) {
    takes.push_back(std::make_shared<AudioClip>(name, 0.5f, [](std::span<float>) {}));
  }
  auto& source = Spawn<AudioSource>();
  source.clip = std::make_shared<AudioClip>("shot", takes);
  EXPECT_EQ(source.clip->Length(), 0.5f);

  std::map<std::string, int> heard;
  std::string last;
  for (int i = 0; i < 60; ++i) {
    source.Play();
    Frame();
    ASSERT_EQ(voices.size(), 1u);
    const std::string take = voices.begin()->second.clip;
    EXPECT_NE(take, last);
    // Remembers this take for the next comparison and counts it in the same step.
    ++heard[last = take];
  }
  EXPECT_EQ(heard.size(), 3u);
  // Sixty plays over three takes come to about 20 each, so the bound of 10 leaves room for chance.
  EXPECT_GT(std::ranges::min(heard | std::views::values), 10);

  // The copies of one sound are counted together, whichever take each plays.
  for (int i = 0; i < 20; ++i) Spawn<AudioSource>().clip = source.clip;
  // This plays the first source too, which makes 21 copies.
  for (const auto& copy : FindComponents<AudioSource>()) copy->Play();
  Frame();
  EXPECT_EQ(std::ssize(voices), audio::detail::Mixer::kVoicesPerClip);
}

// Holds on a machine with a sound device and on one without: nothing is printed, and the source
// counts as playing either way.
TEST_F(AudioTest, OpeningTheDeviceIsQuietWhetherOrNotThereIsOne) {
  testing::internal::CaptureStderr();
  audio::OpenDevice();
  AudioSource& shot = Play("shot");
  Frame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(shot.IsPlaying());
}

}  // namespace
