/*
 * Turns pointer events into feedback: a click plays a sound if an audio manager is set, a press
 * plays a haptic preset.
 */
#include "panels/uikit/press_feedback.h"

#include "foundation/framework/audio_manager.h"
#include "platform/services.h"

void SoundFeedback::OnPointerClick(const engine::PointerEvent&) {
  if (audioManager) audioManager->PlayAudio(audioType, /*playOnAwake=*/true);
}

void PointerDownVibration::OnPointerDown(const engine::PointerEvent&) {
  platform::Current().haptics->Play(hapticType);
}
