#include "foundation/framework/routine_host.h"

#include "engine/ui/immediate.h"

Run RoutineHost::Add(Run run) {
  if (run) onGUIObjects.push_back(run);
  return run;
}

void RoutineHost::OnCreate() { engine::immediate::Pass().Add(this, &RoutineHost::Draw); }

void RoutineHost::OnFrame() {
  std::erase_if(onGUIObjects, [](const Run& run) {
    if (run.IsDone()) run.state->onGUIaction.Clear();
    return run.IsDone();
  });
}

void RoutineHost::OnDestroy() {
  // A window and its drawing hold each other.
  for (const Run& run : onGUIObjects) run.state->onGUIaction.Clear();
}

void RoutineHost::Draw() {
  // By index, because a drawing may add runs.
  for (std::size_t i = 0; i < onGUIObjects.size(); ++i) {
    Run::State& state = *onGUIObjects[i].state;
    if (state.abort || !state.onGUIaction) state.isDone = true;
    if (!state.isDone) state.onGUIaction();
  }
}
