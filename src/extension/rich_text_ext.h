#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/routine.h"

namespace engine {
class Text;
}

namespace BroventGames::RichTextExt {

std::string RichColored(std::string_view message, engine::Color color);

/// Adds `increamentCount` to the font size at once and after every physics step, until it is `size`.
/// A step that would pass it, or that gets no nearer, goes straight there.
engine::RoutineHandle DoFontSize(engine::Ref<engine::Text> text, float size, float increamentCount);

}  // namespace BroventGames::RichTextExt
