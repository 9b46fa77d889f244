#pragma once

#include <vector>

#include "foundation/framework/run.h"
#include "foundation/framework/singleton.h"

/// Runs the routines of `Run` and draws its immediate-mode runs. All of them end with it, and it with the
/// scene.
class RoutineHost final : public BehaviourSingleton<RoutineHost> {
 public:
  /// Has the run drawn until it is done or aborted. A default handle is ignored.
  Run Add(Run run);

  int ScheduledOnGUIItems() const { return static_cast<int>(onGUIObjects.size()); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Draw();

  std::vector<Run> onGUIObjects;
};
