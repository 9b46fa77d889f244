/*
 * Runs coroutines on behalf of components. `StartRoutine` stores one and runs it to its first
 * wait, `ResumeRoutines` goes on with those whose wait is over, and `SweepRoutines` frees the
 * ended ones, which stay in the list until then.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace engine {
namespace detail {
namespace {

struct Scheduler {
  // Held by pointer, so that a routine stays in place when it starts another and the vector grows.
  std::vector<std::unique_ptr<RunningRoutine>> routines;
  long pass = 0;  ///< Counts the calls of `ResumeRoutines`.
};

}  // namespace

class RunningRoutine final : public Tracked {
 public:
  RunningRoutine(Component& host, Routine routine)
      : host(host), epoch(host.routineEpoch), routine(std::move(routine)) {}

  // `StopAllRoutines` raises the host's epoch, which ends each routine that was started under an
  // earlier number.
  bool IsRunning() const { return !stopped && host && host->routineEpoch == epoch && !routine.handle.done(); }
  void Stop() { stopped = true; }

  void Resume() {
    routine.handle.resume();
    waitFrame = time::FrameCount();
    waitPass = Global<Scheduler>().pass;
  }

  void Advance(RoutinePhase phase) {
    Wait& wait = routine.handle.promise().wait;
    if (wait.phase != phase || !IsRunning() || !Owner(host).MayRun()) return;
    // A routine that was started or resumed in this pass waits at least until the next one.
    if (waitPass == Global<Scheduler>().pass) return;
    // A frame wait also sits out the rest of the frame in which it began, even if a new pass
    // comes.
    if (phase == RoutinePhase::Frame && waitFrame == time::FrameCount()) return;

    // A wait of 0.05 seconds at 0.02 a pass goes to 0.03, 0.01 and -0.01, and so ends in the
    // third. The condition is not asked before the time is up.
    wait.seconds -= wait.realTime ? time::RealFrameDelta() : time::FrameDelta();
    if (wait.seconds <= time::kTolerance && Holds(wait.condition)) Resume();
  }

 private:
  bool Holds(const std::function<bool()>& condition) {
    try {
      return !condition || condition();
    } catch (...) {
      ReportCurrentException("routine");
      stopped = true;
      return false;
    }
  }

  Ref<Component> host;
  unsigned epoch;
  Routine routine;
  long waitFrame = 0;
  long waitPass = 0;
  bool stopped = false;
};

RoutineHandle StartRoutine(Component& host, Routine routine) {
  auto& routines = Global<Scheduler>().routines;
  RunningRoutine& running =
      *routines.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
  running.Resume();
  return RoutineHandle(running);
}

void ResumeRoutines(RoutinePhase phase) {
  Scheduler& scheduler = Global<Scheduler>();
  ++scheduler.pass;
  // Goes by index and asks for the size each time, because a resumed routine may append others.
  for (std::size_t i = 0; i < scheduler.routines.size(); ++i) scheduler.routines[i]->Advance(phase);
}

// Not to be called from within a routine or a pass: it would shift the indices there, and could
// destroy a coroutine that is still executing.
void SweepRoutines() {
  std::erase_if(Global<Scheduler>().routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}  // namespace detail

bool RoutineHandle::IsRunning() const { return routine && routine->IsRunning(); }

void RoutineHandle::Stop() const {
  if (routine) routine->Stop();
}

void Routine::promise_type::unhandled_exception() { detail::ReportCurrentException("routine"); }

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& next) {
  // Stored in the promise, where `Advance` counts it down.
  wait = next;
  return {{}, wait.condition && wait.condition()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle other) {
  // An empty handle is not running, so waiting for it is over at once.
  return await_transform(Until([other] { return !other.IsRunning(); }));
}

}  // namespace engine
