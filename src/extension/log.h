#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "extension/text_format.h"

namespace BroventGames {

// The names are written into colour tags; `original` writes none.
ENGINE_ENUM(Colors, (original, 0), (aqua, 1), (black, 2), (blue, 3), (brown, 4), (cyan, 5), (darkblue, 6),
            (fuchsia, 7), (green, 8), (grey, 9), (lightblue, 10), (lime, 11), (magenta, 12), (maroon, 13),
            (navy, 14), (olive, 15), (orange, 16), (purple, 17), (red, 18), (silver, 19), (teal, 20),
            (white, 21), (yellow, 22), (LightGreen, 23));

ENGINE_ENUM(Style, (Normal, 0), (Bold, 1), (Italics, 2));

/// Notes from game code. They are decorated and then shown nowhere, on purpose: what has to reach a
/// developer goes to `engine::log`.
namespace Log {

std::string StrColored(std::string_view message, Colors color);

/// "Style Error" for a value that is no member of `Style`.
std::string StrStyled(std::string_view message, Style style);

void Message(const auto& message, Colors color = Colors::original, Style style = Style::Normal,
             [[maybe_unused]] bool isEditorMode = true) {
  StrStyled(StrColored(ToText(message), color), style);
}

void ErrorMessage(const auto& message, Colors color = Colors::red, Style style = Style::Normal,
                  bool isEditorMode = true) {
  Message(message, color, style, isEditorMode);
}

void WarningMessage(const auto& message, Colors color = Colors::yellow, Style style = Style::Normal,
                    bool isEditorMode = true) {
  Message(message, color, style, isEditorMode);
}

}  // namespace Log
}  // namespace BroventGames
