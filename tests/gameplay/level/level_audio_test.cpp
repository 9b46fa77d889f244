/*
 * Checks the choice and the silencing of the menu music, and how often an audio player plays when
 * it is switched off and on.
 */
#include "foundation/state/action_manager.h"
#include "gameplay/level/audio_player.h"
#include "gameplay/level/room_music_controller.h"
#include "support/game_test.h"

namespace {

using LevelAudio = GameTest;

TEST_F(LevelAudio, TheMenuMusicPlaysUntilTheRunAndAnIndexBeyondTheClipsTakesTheLast) {
  setup.remoteKeys = {{"room_music_index", "7"}};
  SkipIntroductions();
  Launch();
  Until("Play");
  const auto& music = Find<engine::AudioSource>("MenuMusic");
  EXPECT_EQ(music.clip, The<RoomMusicController>().audioClips.back());
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GT(music.volume, 0);

  Tap("Play");
  Wait(0.4);
  // Within 0.4 seconds of the start the music has to be down to silence.
  EXPECT_EQ(music.volume, 0);
}

using AudioPlayerTest = EngineTest;

TEST_F(AudioPlayerTest, PlaysAtEveryEnablingUnlessItKeepsItsSource) {
  int plays = 0;
  // Counts the requests and hands back no audio source.
  ActionManager::PlayAudio.Set(engine::Owner::Nobody(), [&](auto...) {
    ++plays;
    return nullptr;
  });
  // Three enablings play three times if the source is returned, once if it is kept, and not at all
  // for the Default type.
  for (const auto& [type, returned, expected] : {std::tuple{SoundType::Bullet, true, 3},
                                                 {SoundType::Bullet, false, 1},
                                                 {SoundType::Default, true, 0}}) {
    auto& player = Spawn<AudioPlayer>();
    player.audioType = type;
    player.returnPoolOnComplete = returned;
    // Reset after Spawn, so that a play during creation does not count.
    plays = 0;
    for (int i = 0; i < 3; ++i) {
      player.SetEnabled(false);
      player.SetEnabled(true);
    }
    EXPECT_EQ(plays, expected);
  }
}

}  // namespace
