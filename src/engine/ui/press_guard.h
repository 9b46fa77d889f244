#pragma once

#include <limits>

#include "engine/scene/component.h"

namespace engine {

/// Marks the root of something that appears in front of the player, such as a pop-up's card. For
/// `settleSeconds` of real time after it is shown, nothing on or below it takes a press: a finger that was
/// already on its way to what lay there before is not spent on it. Presses that land there meanwhile are
/// swallowed, not passed to what lies behind.
class PressGuard final : public Component {
 public:
  /// About a person's reaction time.
  static constexpr double kReactionSeconds = 0.5;

  double settleSeconds = kReactionSeconds;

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
