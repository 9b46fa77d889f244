#include "platform/online/web.h"

#include <algorithm>
#include <cctype>

namespace platform {

std::string WebResponse::Header(std::string_view name) const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [candidate, value] : headers) {
    if (std::ranges::equal(candidate, name, {}, lower, lower)) return value;
  }
  return {};
}

}  // namespace platform
