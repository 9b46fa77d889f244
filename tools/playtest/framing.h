#pragma once

#include <optional>
#include <string_view>

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"
#include "platform/display/picture.h"

/// Pictures of one thing on the screen, large enough to judge however small it is drawn.
namespace playtest {

/// Where the object is drawn, in pixels from the screen's lower left corner: an interface element's
/// rectangle, or the world's objects on and below it as the main camera sees them. Empty when nothing of it
/// is drawn.
std::optional<engine::Rect> DrawnArea(const engine::SceneObject& object);

/// The drawn area of the first object of that name that is drawn: a pool's idle copies or a template's
/// stand-in may share its name. Throws `Failure` when none is.
engine::Rect DrawnArea(std::string_view name);

/// The part of the picture around that area, with a margin of half its size on each side and never less
/// than `kSmallestFrame` pixels a side, enlarged by a whole factor so that its longer side reaches at least
/// `kFramedSize` pixels. Each pixel becomes a square block: nothing is smoothed or invented.
platform::Picture Framed(const platform::Picture& picture, engine::Rect area);

inline constexpr int kSmallestFrame = 32;
inline constexpr int kFramedSize = 600;

}  // namespace playtest
