/*
 * Reads a written date or time by trying ICU parsers in turn until one fits the whole text. Take
 * cuts what one parser understood off the front; ReadDate uses it for the day and hands the
 * remainder to ReadTimeOfDay, which accepts a parser only if nothing is left over. Texts are
 * computed in GMT, so the written hours come out unshifted; only Today asks for the device's zone.
 * The parsers are built anew on every call.
 */
#include <array>
#include <memory>
#include <vector>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include "engine/engine.h"
#include "platform/culture.h"

namespace platform {
namespace {

using Parser = std::unique_ptr<icu::DateFormat>;

constexpr std::chrono::year kLastYear{9999};
constexpr std::array kDateStyles{icu::DateFormat::kShort, icu::DateFormat::kMedium, icu::DateFormat::kLong,
                                 icu::DateFormat::kFull};
constexpr std::array kTimeStyles{icu::DateFormat::kMedium, icu::DateFormat::kShort};
constexpr std::array kCommonTimePatterns{u"H:mm:ss", u"H:mm", u"h:mm:ss a", u"h:mm a", u"H:mm:ss.SSS"};

icu::Locale GregorianLocale(const std::string& tag) {
  UErrorCode status = U_ZERO_ERROR;
  auto locale = icu::Locale::forLanguageTag(tag.empty() ? "en-US" : tag, status);
  // Forced so that a Thai text, for instance, has its years read in the Gregorian count and not
  // the Buddhist one.
  locale.setKeywordValue("calendar", "gregorian", status);
  return locale;
}

Parser FromPattern(const icu::UnicodeString& pattern, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  Parser parser = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
  // A null parser is allowed: Take reads nothing with it.
  return U_SUCCESS(status) ? std::move(parser) : nullptr;
}

/// Takes what `parser` reads off the front of `text`, and gives it as the time since 1970.
std::optional<std::chrono::seconds> Take(icu::UnicodeString& text, const Parser& parser) {
  if (!parser) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
  calendar.setGregorianChange(U_DATE_MIN, status);  // Like std::chrono, without a Julian past.
  // Makes getTime fail for February 30 instead of moving on into March.
  calendar.setLenient(false);
  // Drops the present time that the constructor filled in. Fields absent from the text then stand
  // for 1970-01-01 00:00, so 10:30 alone gives 37800 seconds.
  calendar.clear();

  icu::ParsePosition position;
  parser->parse(text, calendar, position);
  const std::chrono::duration<double, std::milli> time(calendar.getTime(status));
  if (U_FAILURE(status) || position.getIndex() == 0) return std::nullopt;
  text.remove(0, position.getIndex());
  return std::chrono::floor<std::chrono::seconds>(time);
}

std::optional<std::chrono::seconds> ReadTimeOfDay(const icu::UnicodeString& text, const icu::Locale& locale) {
  std::vector<Parser> parsers;
  for (const auto style : kTimeStyles)
    parsers.emplace_back(icu::DateFormat::createTimeInstance(style, locale));
  for (const auto pattern : kCommonTimePatterns) parsers.push_back(FromPattern(pattern, locale));
  for (const Parser& parser : parsers) {
    auto rest = text;
    // H:mm reads only the front of "9:30 PM", so it is passed over for a later pattern.
    if (const auto time = Take(rest, parser); time && rest.isEmpty()) return time;
  }
  return std::nullopt;
}

/// A date as the parser reads it, with or without a time of day after it.
std::optional<WrittenTime> ReadDate(icu::UnicodeString text, const Parser& parser,
                                    const icu::Locale& locale) {
  const auto day = Take(text, parser);
  if (!day) return std::nullopt;
  const WrittenTime midnight(*day);
  if (midnight < kZeroDate || midnight > std::chrono::local_days(kLastYear / 12 / 31)) return std::nullopt;
  if (text.isEmpty()) return midnight;

  // Leaves a bare time from both "1/31/2026, 21:30" and "2026-01-31T21:30".
  if (text[0] == u',' || text[0] == u'T') text.remove(0, 1);
  const auto time = ReadTimeOfDay(text.trim(), locale);
  return time ? std::optional(midnight + *time) : std::nullopt;
}

std::chrono::local_days Today() {
  const auto now = engine::UtcNow().time_since_epoch();
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t standard = 0;
  std::int32_t summer = 0;
  // The false marks the instant as UTC. At 23:30 UTC in a zone one hour ahead, the local date is
  // already the next day.
  zone->getOffset(static_cast<UDate>(now.count()), false, standard, summer, status);
  const auto local = now + std::chrono::milliseconds(standard + summer);
  return std::chrono::local_days(std::chrono::floor<std::chrono::days>(local));
}

}  // namespace

std::optional<WrittenTime> Culture::TryParseDateTime(std::string_view text) const {
  text = TrimBlanks(text);
  const auto units = icu::UnicodeString::fromUTF8(text);
  const auto locale = GregorianLocale(tag);
  // A first hyphen after four characters means year, month and day, whatever the culture; its own
  // forms are not tried then.
  if (text.find('-') == 4) return ReadDate(units, FromPattern(u"y-M-d", locale), locale);

  for (const auto style : kDateStyles) {
    const Parser parser(icu::DateFormat::createDateInstance(style, locale));
    if (const auto date = ReadDate(units, parser, locale)) return date;
  }
  const auto time = ReadTimeOfDay(units, locale);
  return time ? std::optional(Today() + *time) : std::nullopt;
}

}  // namespace platform
