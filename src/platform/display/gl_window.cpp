#include "platform/display/gl_window.h"

#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/log.h"

#ifdef __SANITIZE_ADDRESS__
/// Opening a window on X leaves a block of the desktop bus library's behind, which is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace platform {
namespace {

[[noreturn]] void FailWithoutGl() {
  throw engine::LaunchError(fmt::format(
      "OpenGL ES 3 is not available ({}). Install a graphics driver, such as Mesa's.", SDL_GetError()));
}

/// Without a display SDL falls back on drivers that show nothing.
bool ShowsSomething(std::string_view driver) {
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

VideoSystem::VideoSystem(Output output) {
  if (output == Output::Offscreen) {
    // Nobody reads events here, so an interrupt must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithoutGl();
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (ShowsSomething(SDL_GetCurrentVideoDriver())) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  throw engine::LaunchError(
      "There is no display to open a window on. Use ./run playtest to play without one.");
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(const char* title, int width, int height, unsigned flags)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // With alpha, since multisampled pictures can only be resolved into their own format.
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL));
  if (!window) FailWithoutGl();
  context.reset(SDL_GL_CreateContext(window.get()));
  if (!context) FailWithoutGl();
}

}  // namespace platform
