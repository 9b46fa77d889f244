/*
 * Wraps text in colour tags, and animates a font size with a routine that the text itself runs.
 */
#include "extension/rich_text_ext.h"

#include <fmt/format.h>

#include "engine/ui/text.h"

namespace BroventGames::RichTextExt {
namespace {

engine::Routine StepFontSize(engine::Ref<engine::Text> text, float size, float step) {
  while (true) {
    // Read anew on each turn, so a size set elsewhere between steps is built upon.
    const float now = text->fontSize;
    const float next = now + step;
    // From 10 to 15 by 2 the sizes are 12, 14 and then 15, since 16 would pass the target.
    const bool onTheWay = (now < next && next < size) || (size < next && next < now);
    text->fontSize = onTheWay ? next : size;
    if (!onTheWay) co_return;
    co_await engine::NextStep();
  }
}

}  // namespace

std::string RichColored(std::string_view message, engine::Color color) {
  return fmt::format("<color=#{0}>{1}</color>", color.ToHex(), message);
}

engine::RoutineHandle DoFontSize(engine::Ref<engine::Text> text, float size, float increamentCount) {
  return text->StartRoutine(StepFontSize(text, size, increamentCount));
}

}  // namespace BroventGames::RichTextExt
