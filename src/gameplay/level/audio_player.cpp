/*
 * Asks for its sound on being enabled, and disarms itself afterwards when the source is kept.
 */
#include "gameplay/level/audio_player.h"

#include "foundation/state/action_manager.h"

void AudioPlayer::OnEnable() {
  if (!shouldCreate) return;
  if (audioType != SoundType::Default) ActionManager::PlayAudio(audioType, returnPoolOnComplete, parent);
  shouldCreate = returnPoolOnComplete;
}
