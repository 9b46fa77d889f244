#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Text;
}

/// The overlay of a menu button that unlocks at a level.
class UIButtonLock final : public engine::Component {
 public:
  engine::Ref<engine::Text> unlockLevelTMP;

  /// True when the player has reached the button's level. The overlay's object is active only until then.
  bool CheckUnlockStatus(UIButtonType buttonType);

  /// The toast for a press on the locked button, as of the latest check.
  std::string LockMessage() const;

 private:
  int activationLevel = 0;
};
