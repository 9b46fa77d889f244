/*
 * Finds a response header by scanning them all, because the map's own order distinguishes case.
 */
#include "platform/online/web.h"

#include "platform/culture.h"

namespace platform {

std::string WebResponse::Header(std::string_view name) const {
  for (const auto& [candidate, value] : headers) {
    if (EqualsIgnoringCase(candidate, name)) return value;
  }
  return {};
}

}  // namespace platform
