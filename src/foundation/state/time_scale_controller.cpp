/*
 * Derives the engine's time scale from two independent causes: the count of open requests on the
 * registered controller, and a static freeze. Requests, freezes and unfreezes all end in the same
 * recomputation, so closing one cause does not restart play while the other stands.
 */
#include "foundation/state/time_scale_controller.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "foundation/state/action_manager.h"

namespace {

struct PauseState {
  engine::Ref<TimeScaleController> controller;
  engine::Ref<const engine::Component> freezer;
};

PauseState& State() { return engine::Global<PauseState>(); }

}  // namespace

void TimeScaleController::OnCreate() {
  State().controller = this;
  ActionManager::ChangeTimeScaleStatus.Add(this, &TimeScaleController::ChangeTimeScaleStatus);
}

void TimeScaleController::ChangeTimeScaleStatus(bool stopTimeScale) {
  // An unmatched close is dropped, so the count stays at zero or above and the next request still
  // stops play.
  if (!stopTimeScale && stopRequestCount == 0) return;
  stopRequestCount += stopTimeScale ? 1 : -1;
  ApplyTimeScale();
}

void TimeScaleController::Freeze(const engine::Component& holder) {
  State().freezer = holder;
  ApplyTimeScale();
}

void TimeScaleController::Unfreeze() {
  if (!State().freezer) return;
  State().freezer = nullptr;
  ApplyTimeScale();
}

void TimeScaleController::ApplyTimeScale() {
  const auto& [controller, freezer] = State();
  const bool stopped = freezer || (controller && controller->stopRequestCount > 0);
  engine::time::SetScale(stopped ? 0 : 1);
}
