#include "gameplay/combat/bullet_sound_controller.h"

#include "engine/core/time.h"
#include "foundation/state/action_manager.h"

void BulletSoundController::OnCreate() {
  ActionManager::PlayBulletSound.Add(this, &BulletSoundController::Play);
}

void BulletSoundController::Play() {
  if (engine::time::Now() - lastPlayTime < minPlayCooldown) return;
  lastPlayTime = engine::time::Now();
  ActionManager::PlayAudio(bulletSoundType, true, nullptr);
}
