#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::ui {

struct TextStyle {
  float size = 0;
  std::optional<Color> color;  ///< In place of the text's own.
  bool bold = false;
  bool italic = false;
};

struct StyledCharacter {
  char32_t code = 0;
  std::string_view source;  ///< Its bytes in the parsed text.
  TextStyle style;
};

/// Removes the first UTF-8 character of a text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The characters of a text, with its tags turned into styles.
std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize);

}  // namespace engine::ui
