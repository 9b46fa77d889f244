#pragma once

#include <functional>
#include <string>

#include "engine/core/delegate.h"
#include "engine/math/rect.h"

/// Developer windows that are described anew in every frame and drawn over everything else.
/// A press on one does not reach the game.
/// Rectangles are pixels, with y going down from the screen's top left corner.
namespace engine::immediate {

/// Raised once a frame after layout, also without a display. The calls below belong in its handlers and
/// throw elsewhere. It costs nothing until one of them is made.
Action<>& Pass();

/// Shows a window that the pointer can move, filled by `content`. Answers where it is now.
Rect Window(int id, Rect rect, const std::string& title, const std::function<void()>& content);

void Label(const std::string& text);

/// True in the pass in which it is clicked.
bool Button(const std::string& text);

namespace detail {

void RunPass();

/// Whether a window of the last pass lies at that pixel, counted like a touch from the lower left corner.
bool Covers(Vec2 pixel);

/// Draws what the last pass has shown into the bound framebuffer.
void Draw();

}  // namespace detail
}  // namespace engine::immediate
