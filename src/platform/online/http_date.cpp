/*
 * Converts between whole seconds in UTC and the date text of HTTP headers, leaving the reading to
 * curl.
 */
#include "platform/online/http_date.h"

#include <curl/curl.h>
#include <fmt/chrono.h>

namespace platform {

std::string FormatHttpDate(std::chrono::sys_seconds time) {
  return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT",
                     fmt::gmtime(std::time_t{time.time_since_epoch().count()}));
}

std::optional<std::chrono::sys_seconds> ParseHttpDate(const std::string& text) {
  using namespace std::chrono;
  constexpr sys_days kTooLate = year(9999) / January / 1;
  const sys_seconds time{seconds(curl_getdate(text.c_str(), nullptr))};
  // Curl returns -1 for text it cannot read, which falls before 1970 and is refused here. The
  // upper bound keeps the year to four digits.
  if (time < sys_seconds() || time >= kTooLate) return std::nullopt;
  return time;
}

}  // namespace platform
