/*
 * Reduces SDL events to the few kinds that the engine knows and answers nothing for the rest.
 * Mouse and finger events both become touches: their place is first a fraction of the window,
 * which PixelAt turns into pixels. Fingers keep their numbers through a list of slots, so events
 * must be passed in the order they came, and `points` and `pixels` must match the window by then.
 */
#include "platform/display/event_translator.h"

#include <algorithm>

#include <SDL.h>

namespace platform {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::TouchPhase;

std::optional<Key> KeyOf(SDL_Keycode code) {
  // SDL's codes for letters and digits are their ASCII characters, letters in lower case: 'c' is
  // 99, and 65 + 99 - 97 gives 67, 'C'.
  if (code >= SDLK_a && code <= SDLK_z) return engine::LetterKey(static_cast<char>('A' + code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return engine::LetterKey(static_cast<char>(code));
  constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {{SDLK_BACKSPACE, Key::Backspace},
                                                        {SDLK_TAB, Key::Tab},
                                                        {SDLK_RETURN, Key::Enter},
                                                        {SDLK_ESCAPE, Key::Escape},
                                                        {SDLK_AC_BACK, Key::Escape},
                                                        {SDLK_SPACE, Key::Space},
                                                        {SDLK_LEFT, Key::Left},
                                                        {SDLK_RIGHT, Key::Right},
                                                        {SDLK_UP, Key::Up},
                                                        {SDLK_DOWN, Key::Down}};
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return std::nullopt;
}

std::optional<InputEvent> FromWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return engine::FocusEvent{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_MINIMIZED:
      return engine::PauseEvent{true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return engine::PauseEvent{false};
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Mouse(event.button.which,
                   event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                   event.button.y);
    case SDL_MOUSEMOTION:
      // Sent with no button held too, so a Moved can come without a Began.
      return Mouse(event.motion.which, TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return engine::WheelEvent{event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return Finger(event, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return Finger(event, TouchPhase::Moved);
    case SDL_FINGERUP:
      return Finger(event, TouchPhase::Ended);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym))
        return engine::KeyEvent{*key, event.type == SDL_KEYDOWN};
      return std::nullopt;
    case SDL_WINDOWEVENT:
      return FromWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return engine::PauseEvent{event.type == SDL_APP_WILLENTERBACKGROUND};
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::Mouse(std::uint32_t device, TouchPhase phase, int x, int y) const {
  // SDL repeats each touch as a mouse event, and on phones each mouse event as a touch.
  if (device == SDL_TOUCH_MOUSEID) return std::nullopt;
  // Half a point is added to aim at the middle: with 100 by 50 points and 200 by 100 pixels, (0,
  // 0) becomes the fraction (0.005, 0.01) and then the pixel place (1, 99).
  return engine::TouchEvent{0, phase, PixelAt((engine::Vec2(x, y) + 0.5f) / points)};
}

std::optional<InputEvent> EventTranslator::Finger(const SDL_Event& event, TouchPhase phase) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // The types above DIRECT are touchpads, whose places are not on the screen.
  const bool onTouchpad = SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT;
  if (touch.touchId == SDL_MOUSE_TOUCHID || onTouchpad) return std::nullopt;

  auto slot = std::find(fingers.begin(), fingers.end(), touch.fingerId);
  if (slot == fingers.end()) {
    // A finger that was not seen to go down, or has already come up, has no number to report
    // under.
    if (phase != TouchPhase::Began) return std::nullopt;
    slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    // Growing the list may move it, so the iterator that emplace returns replaces the old one.
    if (slot == fingers.end()) slot = fingers.emplace(slot);
  }
  *slot = touch.fingerId;
  // The slot is emptied but not removed, so the others keep their numbers: with fingers in 0 and
  // 1, lifting the first frees 0 for the next one while the second stays 1.
  if (phase == TouchPhase::Ended) slot->reset();
  return engine::TouchEvent{static_cast<int>(slot - fingers.begin()), phase, PixelAt({touch.x, touch.y})};
}

// The fraction counts y from the top and the result counts it from the bottom, hence the flip.
engine::Vec2 EventTranslator::PixelAt(engine::Vec2 fractionFromTopLeft) const {
  return pixels * engine::Vec2(fractionFromTopLeft.x, 1 - fractionFromTopLeft.y);
}

}  // namespace platform
