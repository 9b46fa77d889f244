#pragma once

#include "engine/math/vector.h"

namespace engine {

class SceneObject;

namespace ui {

/// About a person's reaction time. A press at a point counts on a control only when that control has been
/// what a press there reaches for this long: shown, faded in, made interactable, uncovered or moved there
/// less than this ago, it swallows the press. A finger already on its way to what lay there before is not
/// spent on it, and a control that stays where it is answers at once.
inline constexpr double kSettleSeconds = 0.5;

namespace detail {

/// Notes what a press would reach everywhere on the screen as it stands, and forgets what was noted before
/// the last `kSettleSeconds`. Once a frame, before the frame's presses.
void NoteTargets();

/// Whether a press at the pixel has reached `target` in everything noted over the last `kSettleSeconds`.
bool HasSettledAt(const SceneObject& target, Vec2 pixel);

/// Whether a press at the pixel reached `target` when targets were last noted.
bool WasTargetAt(const SceneObject& target, Vec2 pixel);

}  // namespace detail
}  // namespace ui
}  // namespace engine
