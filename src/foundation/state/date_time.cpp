/*
 * Converts between UTC, the device's local time and a fixed text of 19 characters. Reading relies
 * on writing: a parsed time counts only if it produces the same text again.
 */
#include "foundation/state/date_time.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <fmt/format.h>

using namespace std::chrono;

DateTime ToLocalTime(DateTime utc) {
  // The two limits serve as markers, and a shift by the time zone would make them unrecognisable.
  if (utc <= kMinDateTime || utc >= kMaxDateTime) return utc;
  const std::time_t moment = utc.time_since_epoch().count();
  std::tm local{};
  // `localtime_r` need not read the time zone settings itself.
  tzset();
  if (!localtime_r(&moment, &local)) return utc;
  return std::clamp(utc + TimeSpan(local.tm_gmtoff), kMinDateTime, kMaxDateTime);
}

std::string ToStoredText(DateTime time) {
  // Keeps the year within four digits, which the fixed length depends on.
  time = std::clamp(time, kMinDateTime, kMaxDateTime);
  const sys_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

DateTime FromStoredText(std::string_view text) {
  if (text.size() != std::string_view("YYYY-MM-DD hh:mm:ss").size()) return kMinDateTime;
  const auto field = [text](int start, int length) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
  };
  const year_month_day date = year(field(0, 4)) / field(5, 2) / field(8, 2);
  if (!date.ok()) return kMinDateTime;
  // An hour of 24 would roll over to 00 on the next day here, and so fail the comparison below.
  const DateTime time = sys_days(date) + hours(field(11, 2)) + minutes(field(14, 2)) + seconds(field(17, 2));
  // Writing it out again catches wrong separators and fields out of range.
  return ToStoredText(time) == text ? time : kMinDateTime;
}
