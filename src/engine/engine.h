#pragma once

#include "engine/core/delegate.h"
#include "engine/core/devices.h"

namespace engine {

class InputSource;

/// All that the engine learns of the outside. Each must outlive the engine.
struct Devices {
  Clock& clock;
  Entropy& entropy;
  Screen& screen;
  InputSource& input;
};

/// One launch of the game: it runs the frames, and with it end the scene and every `Global`.
/// There is one at a time.
class Engine {
 public:
  Action<> frameBegan;        ///< First in a frame: where network and service callbacks are delivered.
  Action<> drawing;           ///< After layout. Nothing is drawn unless a handler does it.
  Action<> frameEnded;        ///< Last in a frame, and once more after the teardown: where data is stored.
  Action<bool> focusChanged;  ///< True when the application gains the focus.
  Action<bool> pauseChanged;  ///< True when it goes to the background.

  explicit Engine(engine::Devices devices);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Throws when there is none.
  static Engine& Current();

  const engine::Devices& Devices() const { return devices; }

  /// Runs one frame, as long as the time that the clock has moved since the last. A `LaunchError`
  /// that reached a boundary is no fault to go on from: it is thrown from here once the frame is over.
  void RunFrame();

 private:
  engine::Devices devices;
  double lastFrameTime;
};

inline ScreenInfo CurrentScreen() { return Engine::Current().Devices().screen.Info(); }

/// The device's own date and time.
inline UtcTime UtcNow() { return Engine::Current().Devices().clock.UtcNow(); }

}  // namespace engine
