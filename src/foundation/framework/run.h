#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/math/rect.h"
#include "engine/scene/routine.h"

class SimpleEvent;

/// Calls that happen later, and a handle to one of them:
///
///     pending = Run::After(0.5f, {this, [this] { Explode(); }});
///     pending.Abort();
///
/// They run on the `RoutineHost`, so they go on when the caller's object is deactivated. They end with the
/// action's owner and with the scene. Copies of a handle stand for the same call, a default one for none.
class Run {
 public:
  class CTempWindow;

  Run() = default;

  /// Even a delay of 0 lasts into the next frame. Game time stands still during a pause.
  static Run After(float delay, engine::Action<> action);
  static Run AfterRealtime(float delay, engine::Action<> action);

  /// A delay of 0 or less counts frames: -3 is three. Without an initial delay the first call happens inside
  /// this one; repeats are at least a frame apart.
  static Run Every(float initialDelay, float delay, engine::Action<> action);
  static Run EveryRealtime(float initialDelay, float delay, engine::Action<> action);

  /// The first time inside this call.
  static Run EachFrame(engine::Action<> action);

  /// Once a frame, starting inside this call, with a progress that ends at exactly 1.
  static Run Lerp(float duration, engine::Action<float> action);

  /// Binds the action to the event until the frame after it is aborted.
  static Run OnDelegate(SimpleEvent& event, engine::Action<> action);

  /// Done when the routine ends; it cannot be aborted.
  static Run Routine(engine::Routine routine);

  /// Draws in every immediate-mode pass for that much game time, or until aborted when it is not above 0.
  static Run OnGUI(float duration, engine::Action<> action);

  /// A movable immediate-mode window, whose content `action` draws until it is closed.
  static std::shared_ptr<CTempWindow> CreateGUIWindow(engine::Rect pos, std::string title,
                                                      engine::Action<CTempWindow&> action);

  /// No more calls are made. A wait that is under way still runs out before the handle is done.
  void Abort() const;

  bool IsDone() const;

  /// For a routine to `co_await`.
  engine::RoutineHandle WaitFor() const;

  /// The handle that this gives never becomes done itself.
  Run ExecuteWhenDone(engine::Action<> action) const;

  /// False for a default handle.
  explicit operator bool() const { return state != nullptr; }

  /// What a handle shares with its routine.
  struct State {
    bool isDone = false;
    bool abort = false;
    engine::Action<> onGUIaction;
  };

 private:
  friend class RoutineHost;

  /// Starts `routine(state, arguments...)` on the host, which runs it up to its first wait.
  static Run Start(auto routine, auto... arguments);

  std::shared_ptr<State> state;
};

class Run::CTempWindow {
 public:
  Run inst;          ///< What draws it.
  engine::Rect pos;  ///< In pixels; follows the window when the user moves it.
  std::string title;
  int winID = 0;

  void Close() const { inst.Abort(); }
};
