#include "engine/audio/audio.h"

#include <map>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

struct Voice {
  std::string clip;
  float offset;
  AudioOutput::Tone tone;
};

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
    auto& voices = output->voices;
    audio::SetOutput(std::move(output));
    return voices;
  }

  AudioSource& Play(std::string name, bool loop = false) {
    auto& clip = clips[name];
    if (!clip) clip = std::make_shared<AudioClip>(name, 1, [this](std::span<float>) { ++clipsMade; });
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
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices.begin()->second.tone.gain, 0.125f);

  music.SetEnabled(false);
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
  EXPECT_EQ(count("shot"), 8);
  for (int i = 0; i < 50; ++i) Play(std::to_string(i));
  Frame();
  EXPECT_EQ(std::ssize(voices), AudioOutput::kVoices);
  EXPECT_EQ(count("music"), 1);
  EXPECT_EQ(count("49"), 1);
}

TEST_F(AudioTest, OpeningTheDeviceIsQuietWhetherOrNotThereIsOne) {
  testing::internal::CaptureStderr();
  audio::OpenDevice();
  AudioSource& shot = Play("shot");
  Frame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(shot.IsPlaying());
}

}  // namespace
