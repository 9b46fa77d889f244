/*
 * Turns the playtest's command line into a launch setup, a seed and a date. `Declare` returns
 * options whose handlers write into the struct while the line is parsed, and `Prepare` then copies
 * the result to the driver. Malformed values throw `std::invalid_argument` from within a handler.
 */
#include "playtest/playtest_options.h"

#include <charconv>
#include <iomanip>
#include <limits>
#include <sstream>

namespace playtest {
namespace {

engine::UtcTime ParseDate(const std::string& text) {
  namespace chrono = std::chrono;
  std::tm fields{};
  std::istringstream stream(text);
  stream >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%SZ");
  // `get_time` checks each field by itself, so 2026-02-31 gets through it; `ok` knows the length
  // of the month.
  const auto day = chrono::year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
  if (!stream || !text.ends_with('Z') || stream.peek() != EOF || !day.ok()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a time such as 2026-01-31T10:00:00Z", text));
  }
  return chrono::sys_days(day) + chrono::hours(fields.tm_hour) + chrono::minutes(fields.tm_min) +
         chrono::seconds(fields.tm_sec);
}

/// The game stores whole numbers and texts. Double quotes make a text of what looks like a number.
platform::PreferenceValue ParseValue(const std::string& text) {
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"'))
    return text.substr(1, text.size() - 2);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // This comes before the error test because "abc" also sets an error, yet is a valid text. "12a"
  // stops at the letter and stays a text, while 99999999999 is read to its end and goes on to be
  // refused as too large.
  if (text.empty() || end != text.data() + text.size()) return text;
  if (error != std::errc{}) throw std::invalid_argument(fmt::format("{} is too large to store", text));
  return number;
}

void AddPreference(const std::string& text, platform::PreferenceMap& prefs) {
  // Only the first sign parts the two: `a=b=c` stores "b=c" under "a", and `a=` stores an empty
  // text.
  const std::size_t equals = text.find('=');
  if (equals == 0 || equals == text.npos)
    throw std::invalid_argument(fmt::format("\"{}\" has no key and value", text));
  prefs[text.substr(0, equals)] = ParseValue(text.substr(equals + 1));
}

}  // namespace

std::vector<app::Option> PlaytestOptions::Declare() {
  std::vector<app::Option> options = setup.options.Declare();
  options.push_back(
      {"--seed", "N", "the same seed and script give the same run", [this](const std::string& value) {
         seed = app::ParseNumber(value, 0u, std::numeric_limits<std::uint32_t>::max());
       }});
  options.push_back({"--clock", "TIME", "the date at launch, such as 2026-01-31T10:00:00Z",
                     [this](const std::string& value) { date = ParseDate(value); }});
  options.push_back({"--pref", "KEY=VALUE", "stores a whole number or a text first; may be repeated",
                     [this](const std::string& value) { AddPreference(value, setup.prefs); }});
  options.push_back({"--seen-introductions", "",
                     "a player who has had the daily gift, the first spin and the tutorial",
                     [this](const std::string&) { seenIntroductions = true; }});
  return options;
}

void PlaytestOptions::Prepare(Driver& driver) const {
  // Replaces the driver's whole setup, so it must come before `SkipIntroductions`.
  driver.setup = setup;
  if (!seenIntroductions) return;
  driver.SkipIntroductions();
  // Written key by key, which keeps whatever else the driver's preferences hold by now.
  for (const auto& [key, value] : setup.prefs) driver.setup.prefs[key] = value;
}

}  // namespace playtest
