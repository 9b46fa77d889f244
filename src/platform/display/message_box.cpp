#include "platform/display/message_box.h"

#include <string>

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/display/gl_window.h"

namespace platform {
namespace {

/// The desktop's box breaks lines only where they break.
constexpr std::size_t kLongestLine = 64;

std::string Wrapped(std::string_view text) {
  std::string wrapped;
  std::size_t lineStart = 0;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > kLongestLine) {
      wrapped += '\n';
      lineStart = wrapped.size();
    } else if (wrapped.size() > lineStart) {
      wrapped += ' ';
    }
    wrapped += word;
    text.remove_prefix(space == text.npos ? text.size() : space + 1);
  }
  return wrapped;
}

}  // namespace

void ShowMessageBox(std::string_view title, std::string_view text) {
  try {
    const VideoSystem display(VideoSystem::Output::Display);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(), Wrapped(text).c_str(),
                             nullptr);
  } catch (const engine::LaunchError&) {
    // There is no display, and so nobody to tell but standard error.
  }
}

}  // namespace platform
