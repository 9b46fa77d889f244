#include "extension/log.h"

#include "extension/string_ext.h"

namespace BroventGames::Log {

std::string StrColored(std::string_view message, Colors color) {
  if (color == Colors::original) return std::string(message);
  return StringExt::Coloring(message, engine::EnumName(color));
}

std::string StrStyled(std::string_view message, Style style) {
  switch (style) {
    case Style::Normal:
      return std::string(message);
    case Style::Bold:
      return StringExt::Bold(message);
    case Style::Italics:
      return StringExt::Italic(message);
  }
  return "Style Error";
}

}  // namespace BroventGames::Log
