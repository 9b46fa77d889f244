/*
 * Declares the command line's options as closures that write straight into the Options object, so
 * that parsing fills it in place.
 */
#include "app/options.h"

namespace app {
namespace {

constexpr int kLargestSide = 8192;

glm::ivec2 ParseSize(std::string_view text) {
  // Splits at the first x: 540x1170 gives 540 and 1170, each checked against the same limits. In
  // 540x1170x2 the height would be "1170x2", which ParseNumber refuses because a number must use
  // up its whole text.
  const std::size_t cross = text.find('x');
  if (cross == text.npos)
    throw std::invalid_argument(fmt::format("\"{}\" is not a size such as 540x1170", text));
  return {ParseNumber(text.substr(0, cross), platform::kSmallestSide, kLargestSide),
          ParseNumber(text.substr(cross + 1), platform::kSmallestSide, kLargestSide)};
}

}  // namespace

std::vector<Option> Options::Declare() {
  return {
      {"--data-dir", "DIR", "where progress is kept",
       [this](const std::string& value) { dataFolder = value; }},
      {"--settings", "FILE", "read in place of the data folder's settings.json",
       [this](const std::string& value) { settingsFile = value; }},
      {"--size", "WxH", "the screen's size in pixels, such as 540x1170",
       [this](const std::string& value) { screen.size = ParseSize(value); }},
      {"--dpi", "N", "its density; without this it is as tall as a phone",
       [this](const std::string& value) { screen.dpi = ParseNumber(value, 1.f, 2000.f); }},
  };
}

}  // namespace app
