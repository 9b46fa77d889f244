/*
 * Compares the player's level with the one that the remote settings ask for, and shows or hides
 * the overlay to match.
 */
#include "panels/uikit/ui_button_lock.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/pref_manager.h"

bool UIButtonLock::CheckUnlockStatus(UIButtonType buttonType) {
  // Kept for LockMessage, which would name level 0 before the first check.
  activationLevel = RemoteManager::Instance().GetButtonActivationLevel(buttonType);
  unlockLevelTMP->text = fmt::format("Lv. {}", activationLevel);
  // Reaching the level is enough: level 8 meets a requirement of 8.
  const bool unlocked = PrefManager::GetLevel() >= activationLevel;
  Object().SetActive(!unlocked);
  return unlocked;
}

std::string UIButtonLock::LockMessage() const { return fmt::format("Unlock at Lv. {}", activationLevel); }
