#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

/// Plays the menu's music on its object's audio source until the run starts.
class RoomMusicController final : public engine::Component {
 public:
  /// At least one. The remote index chooses; one beyond them takes the nearest.
  std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;

 private:
  void OnStart() override;
  void FadeOut();

  engine::Ref<engine::AudioSource> audioSource;
};
