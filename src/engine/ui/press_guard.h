#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "engine/ui/settling.h"

namespace engine {

/// Lets what is on or below its object settle again, for something that changes its meaning without being
/// hidden, moved or uncovered, which every control settles after by itself (see `ui::kSettleSeconds`). For
/// `settleSeconds` of real time after it is shown or reshown, nothing there takes a press, nor a drag.
/// Presses that land there meanwhile are swallowed, not passed to what lies behind.
class PressGuard final : public Component {
 public:
  double settleSeconds = ui::kSettleSeconds;

  /// Shown less than `settleSeconds` ago.
  bool IsSettling() const;

  /// Counts its settling time again, for something that comes back without having been hidden, such as a
  /// window moved onto its next target.
  void Reshow();

 private:
  void OnEnable() override;

  double shownAt = -std::numeric_limits<double>::infinity();
};

namespace ui {

/// Whether a guard on the object or above it is still settling, so that the object takes no press yet.
bool IsSettling(const SceneObject& object);

}  // namespace ui
}  // namespace engine
