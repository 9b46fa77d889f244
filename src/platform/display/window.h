#pragma once

#include <chrono>

#include "platform/display/event_translator.h"
#include "platform/display/gl_window.h"
#include "platform/display/screen_request.h"

namespace platform {

/// The resizable window in which the game is played, with its GL context. Unless a size is asked for it has
/// a phone's shape and fits the desktop.
class Window final : public engine::Screen, public engine::InputSource {
 public:
  /// Throws `engine::LaunchError` without a display or without OpenGL ES 3.
  Window(const char* title, const ScreenRequest& request);

  /// Changes only in `AwaitNextFrame`, so a frame sees one size.
  engine::ScreenInfo Info() const override { return info; }
  std::vector<engine::InputEvent> Poll() override;

  /// Shows what was drawn, unless the window is in the background.
  void Show();

  /// Sleeps until the next frame is due. In the background it sleeps until something happens.
  void AwaitNextFrame(int framesPerSecond);

  /// True once the user or the system has asked to quit.
  bool Closed() const { return closed; }

 private:
  void Measure();

  ScreenRequest request;
  VideoSystem video{VideoSystem::Output::Display};
  GlWindow window;
  EventTranslator translator;
  engine::ScreenInfo info;
  std::chrono::steady_clock::time_point nextFrame;
  bool paused = false;
  bool closed = false;
};

}  // namespace platform
