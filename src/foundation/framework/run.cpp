/*
 * Starts timed, repeated, interpolated and drawn actions and returns a `Run` handle for each. The
 * handle and its coroutine share one `State`: `Abort` sets a flag there that the coroutine reads
 * when it next wakes, and `isDone` reports back. The coroutines run on `RoutineHost`, which also
 * draws the immediate-mode runs.
 */
#include "foundation/framework/run.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/immediate.h"
#include "foundation/framework/gui_helper.h"
#include "foundation/framework/routine_host.h"
#include "foundation/framework/simple_event.h"

namespace {

using SharedState = std::shared_ptr<Run::State>;
using TimedWait = engine::Wait (*)(double seconds);

// An abort does not shorten the wait; it only keeps the action from being called, and the run is
// done when the delay is over.
engine::Routine CallAfter(SharedState state, TimedWait wait, float delay, engine::Action<> action) {
  co_await wait(delay);
  if (!state->abort) action();
  state->isDone = true;
}

// Positive delays are seconds, negative ones are frames: -3 waits three frames. A delay of 0
// between calls still waits one frame, since the loop would otherwise never yield.
engine::Routine Repeat(SharedState state, TimedWait wait, float initialDelay, float delay,
                       engine::Action<> action) {
  if (initialDelay > 0) co_await wait(initialDelay);
  for (long frames = std::lrint(-initialDelay); frames > 0; --frames) co_await engine::NextFrame();
  while (!state->abort && action) {
    action();
    if (delay > 0) {
      co_await wait(delay);
    } else {
      for (long frames = std::max(1L, std::lrint(-delay)); frames > 0; --frames) co_await engine::NextFrame();
    }
  }
  state->isDone = true;
}

engine::Routine Interpolate(SharedState state, float duration, engine::Action<float> action) {
  for (float progress = 0; progress < 1;) {
    // Capped so that the last call gets exactly 1: with a duration of 1 and frames of 0.4, the
    // action sees 0.4, 0.8 and 1. A duration of 0 or less gives a single call with 1.
    progress = duration > 0 ? std::min(progress + engine::time::Delta() / duration, 1.f) : 1;
    if (!state->abort) action(progress);
    co_await engine::NextFrame();
  }
  state->isDone = true;
}

engine::Routine Bind(SharedState state, engine::Ref<SimpleEvent> event, engine::Action<> action) {
  // Lives in the routine, so that the binding also ends when the scene takes the routine away.
  const engine::Tracked binding;
  event->Add(engine::Action<>(binding, action));
  while (!state->abort && action) co_await engine::NextFrame();
  // The event may have gone while the routine was waiting.
  if (event) event->Remove(binding);
  state->isDone = true;
}

// The abort flag is not read here, so the wrapped routine runs to its own end.
engine::Routine AwaitRoutine(SharedState state, engine::Routine routine) {
  co_await RoutineHost::Instance().StartRoutine(std::move(routine));
  state->isDone = true;
}

engine::Routine AwaitDone(Run awaited) {
  while (awaited && !awaited.IsDone()) co_await engine::NextFrame();
}

// The action also follows a run that was aborted, once that one is done. A default handle counts
// as nothing to wait for.
engine::Routine CallWhenDone(SharedState state, Run awaited, engine::Action<> action) {
  while (awaited && !awaited.IsDone()) co_await engine::NextFrame();
  if (!state->abort) action();
}

}  // namespace

// The routines take their arguments by value because they outlive this call; a reference parameter
// would dangle after the first wait.
Run Run::Start(auto routine, auto... arguments) {
  Run run;
  run.state = std::make_shared<State>();
  RoutineHost::Instance().StartRoutine(routine(run.state, std::move(arguments)...));
  return run;
}

Run Run::After(float delay, engine::Action<> action) {
  return Start(CallAfter, engine::Seconds, delay, std::move(action));
}

Run Run::AfterRealtime(float delay, engine::Action<> action) {
  return Start(CallAfter, engine::RealSeconds, delay, std::move(action));
}

// Both delays follow the rule of `Repeat`, negative for frames.
Run Run::Every(float initialDelay, float delay, engine::Action<> action) {
  return Start(Repeat, engine::Seconds, initialDelay, delay, std::move(action));
}

Run Run::EveryRealtime(float initialDelay, float delay, engine::Action<> action) {
  return Start(Repeat, engine::RealSeconds, initialDelay, delay, std::move(action));
}

Run Run::EachFrame(engine::Action<> action) { return Every(0, 0, std::move(action)); }

Run Run::Lerp(float duration, engine::Action<float> action) {
  return Start(Interpolate, duration, std::move(action));
}

Run Run::OnDelegate(SimpleEvent& event, engine::Action<> action) {
  return Start(Bind, engine::Ref(&event), std::move(action));
}

Run Run::Routine(engine::Routine routine) { return Start(AwaitRoutine, std::move(routine)); }

Run Run::OnGUI(float duration, engine::Action<> action) {
  Run run;
  // With a duration, a timer without an action marks the run done and so ends the drawing.
  // Otherwise no routine is started, and the run lasts until it is aborted or its action is empty.
  if (duration > 0) {
    run = After(duration, {});
  } else {
    run.state = std::make_shared<State>();
  }
  run.state->onGUIaction = std::move(action);
  return RoutineHost::Instance().Add(run);
}

std::shared_ptr<Run::CTempWindow> Run::CreateGUIWindow(engine::Rect pos, std::string title,
                                                       engine::Action<CTempWindow&> action) {
  // Made with an empty run, because the drawing needs the window before the run can exist; `inst`
  // is filled in below.
  const auto window =
      std::make_shared<CTempWindow>(Run(), pos, std::move(title), GUIHelper::GetFreeWindowID());
  // The drawing keeps the window alive; the host lets go of it when the run ends.
  const auto draw = [window, action = std::move(action)] {
    // With nothing to draw, the window closes itself at its first drawing.
    if (!action) return window->Close();
    window->pos =
        engine::immediate::Window(window->winID, window->pos, window->title, [&] { action(*window); });
  };
  window->inst = OnGUI(0, {RoutineHost::Instance(), draw});
  return window;
}

// Only a request, and without effect on a default handle.
void Run::Abort() const {
  if (state) state->abort = true;
}

// A default handle is never done, so whoever waits has to test the handle as well.
bool Run::IsDone() const { return state && state->isDone; }

// Each call starts a waiting routine of its own, so several callers can await the same run.
engine::RoutineHandle Run::WaitFor() const { return RoutineHost::Instance().StartRoutine(AwaitDone(*this)); }

Run Run::ExecuteWhenDone(engine::Action<> action) const {
  return Start(CallWhenDone, *this, std::move(action));
}
