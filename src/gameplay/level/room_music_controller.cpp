/*
 * Picks one clip by the remote index at start, plays it at the remote volume and, on GameStart,
 * fades that volume to nothing.
 */
#include "gameplay/level/room_music_controller.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/game_manager.h"

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void RoomMusicController::OnStart() {
  const RemoteManager& remote = RemoteManager::Instance();
  audioSource = Object().GetComponent<engine::AudioSource>();
  // With three clips, an index of 7 gives clip 2 and an index of -1 gives clip 0.
  audioSource->clip = audioClips[std::clamp<int>(remote.RoomMusicIndex(), 0, std::ssize(audioClips) - 1)];
  audioSource->volume = remote.RoomMusicVolume();
  audioSource->Play();
  GameManager::Instance().GameStart.Add(this, &RoomMusicController::FadeOut);
}

void RoomMusicController::FadeOut() {
  engine::tween::Field(audioSource, audioSource->volume, 0, kFadeSeconds)
      .Ease(engine::Ease::Linear)
      .RealTime();
}
