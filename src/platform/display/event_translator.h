#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/input.h"

union SDL_Event;

namespace platform {

/// Turns SDL's events into the engine's. The left mouse button is finger 0; a real finger takes the lowest
/// number that is free.
class EventTranslator {
 public:
  engine::Vec2 points{1};  ///< The window's size in the units of mouse events.
  engine::Vec2 pixels{1};  ///< Its size in pixels.

  /// Nothing for an event that the engine has no use for.
  std::optional<engine::InputEvent> Translate(const SDL_Event& event);

 private:
  std::optional<engine::InputEvent> Mouse(std::uint32_t device, engine::TouchPhase phase, int x, int y) const;
  std::optional<engine::InputEvent> Finger(const SDL_Event& event, engine::TouchPhase phase);
  engine::Vec2 PixelAt(engine::Vec2 fractionFromTopLeft) const;

  std::vector<std::optional<std::int64_t>> fingers;  ///< SDL's id of each finger that is down.
};

}  // namespace platform
