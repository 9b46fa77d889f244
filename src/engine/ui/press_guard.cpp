/*
 * Stamps the real time at which a guard is shown or reshown, and measures from it whether an
 * object's guards still settle.
 */
#include "engine/ui/press_guard.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

bool PressGuard::IsSettling() const {
  // Before the first showing the elapsed time is infinite, so the guard is not settling.
  return IsActiveAndEnabled() && time::RealNow() - shownAt < settleSeconds;
}

void PressGuard::OnEnable() { Reshow(); }

void PressGuard::Reshow() { shownAt = time::RealNow(); }

bool ui::IsSettling(const SceneObject& object) {
  for (const Transform* node = &object.Transform(); node; node = node->Parent().Get()) {
    const auto guard = node->Object().GetComponent<PressGuard>();
    if (guard && guard->IsSettling()) return true;
  }
  return false;
}

}  // namespace engine
