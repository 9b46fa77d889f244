/*
 * Runs the game's window on SDL: a frame polls input, draws, calls Show and then AwaitNextFrame.
 * Pause events from the translator set the state that stops the swapping and turns the timed sleep
 * into a wait for events. Measure refreshes the sizes that both the translator and Info rely on.
 */
#include "platform/display/window.h"

#include <algorithm>
#include <thread>

#include <SDL.h>

namespace platform {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;

GlWindow Open(const char* title, const ScreenRequest& request) {
  glm::ivec2 size = request.SizeOrDefault();
  if (SDL_Rect desktop; !request.size && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    const engine::Vec2 room = engine::Vec2(desktop.w, desktop.h) * kShareOfDesktop / engine::Vec2(size);
    // One factor for both sides keeps the shape, and 1 stops it from growing. A default of 1000 x
    // 2000 in a usable area of 1920 x 1080 gets min(1.77, 0.497, 1) and opens at 496 x 993.
    size = engine::Vec2(size) * std::min({room.x, room.y, 1.f});
  }
  return {title, size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI};
}

}  // namespace

// The member video is declared before window, so SDL's display is up by the time Open asks for the
// desktop's bounds.
Window::Window(const char* title, const ScreenRequest& request)
    : request(request), window(Open(title, request)) {
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetWindowMinimumSize(window.Handle(), kSmallestSide, kSmallestSide);
  SDL_StopTextInput();
  // A late frame had better tear than wait for the next refresh, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  Measure();
}

std::vector<engine::InputEvent> Window::Poll() {
  std::vector<engine::InputEvent> events;
  for (SDL_Event raw; SDL_PollEvent(&raw);) {
    if (raw.type == SDL_QUIT) closed = true;
    const auto event = translator.Translate(raw);
    if (!event) continue;
    const auto* pause = std::get_if<engine::PauseEvent>(&*event);
    // The exchange stores the new state and yields the old one; a pause event that changes nothing
    // is dropped.
    if (pause && std::exchange(paused, pause->paused) == pause->paused) continue;
    events.push_back(*event);
  }
  return events;
}

void Window::Show() {
  if (!paused) SDL_GL_SwapWindow(window.Handle());
}

void Window::AwaitNextFrame(int framesPerSecond) {
  using namespace std::chrono_literals;
  // With a null argument SDL leaves the event in its queue, so the next Poll still gets it. A
  // closed window skips the wait, which might otherwise hold up quitting.
  if (paused && !closed) SDL_WaitEvent(nullptr);
  // Time that a slow frame has lost is not caught up with.
  nextFrame =
      std::max(nextFrame + 1'000'000us / std::max(framesPerSecond, 1), std::chrono::steady_clock::now());
  std::this_thread::sleep_until(nextFrame);
  Measure();
}

void Window::Measure() {
  glm::ivec2 points;
  glm::ivec2 pixels;
  SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
  translator.points = glm::max(points, 1);
  translator.pixels = glm::max(pixels, 1);
  info = request.Describe(translator.pixels);
}

}  // namespace platform
