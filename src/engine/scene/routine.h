#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Component;

namespace detail {

enum class RoutinePhase { Step, Frame, EndOfFrame };

class RunningRoutine;
void ResumeRoutines(RoutinePhase phase);

/// Frees the routines that have ended, while their components' memory is still there.
void SweepRoutines();

}  // namespace detail

/// What a routine can `co_await`; made by the functions below.
struct Wait {
  detail::RoutinePhase phase = detail::RoutinePhase::Frame;
  double seconds = 0;
  bool realTime = false;
  std::function<bool()> condition;
};

/// Game time, which stands still during a pause. Even a wait of 0 lasts into the next frame.
inline Wait Seconds(double seconds) { return {.seconds = seconds}; }
inline Wait RealSeconds(double seconds) { return {.seconds = seconds, .realTime = true}; }
inline Wait NextFrame() { return {}; }

/// Until after this frame's drawing, or the next one's when that is over.
inline Wait EndOfFrame() { return {.phase = detail::RoutinePhase::EndOfFrame}; }

/// Until the next physics step has been simulated.
inline Wait NextStep() { return {.phase = detail::RoutinePhase::Step}; }

/// Asks once per frame; no wait at all when the condition holds already.
inline Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

/// A started routine. A routine can `co_await` it to wait for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<detail::RunningRoutine> routine) : routine(routine) {}

  bool IsRunning() const;

  /// It never resumes. Harmless when it has ended; a routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<detail::RunningRoutine> routine;
};

/// The result type of a coroutine for `Component::StartRoutine`. An exception that leaves it is counted.
/// Write it as a named function that takes its arguments by value.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    struct Awaiter : std::suspend_always {
      bool ready;
      bool await_ready() const { return ready; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Awaiter await_transform(const Wait& next);
    Awaiter await_transform(RoutineHandle other);
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
  }
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend class detail::RunningRoutine;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

namespace detail {
RoutineHandle StartRoutine(Component& host, Routine routine);
}

}  // namespace engine
