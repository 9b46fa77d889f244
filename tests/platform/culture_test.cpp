/*
 * Pins down how numbers, truth values, dates and times are written and read, mostly as tables of
 * input and expected result. The invariant culture serves for the general rules and named regions
 * for separators, grouping and the order of day and month. Parse() reports failure by exception,
 * with overflow kept apart from bad format, while the Try functions return an empty optional.
 */
#include "platform/culture.h"

#include "support/engine_test.h"

namespace {

using namespace std::chrono;
using platform::Culture;
using platform::NumberStyle;

using CultureTest = EngineTest;

TEST_F(CultureTest, FormatsNumbers) {
  // Halves are rounded away from zero, so 2.5 becomes 3 and -1234.5 becomes -1,235. A negative
  // value that rounds to zero loses its sign. An empty format gives plain digits for 1500 but an
  // exponent for 1E+20 and 1E-05.
  const struct {
    double value;
    const char* format;
    const char* text;
  } cases[] = {
      {12.345, "0.##", "12.35"},
      {12.001, "0.##", "12"},
      {0.5, "#.##", ".5"},
      {-0.001, "0.00", "0.00"},
      {9.999, "0.00", "10.00"},
      {0.006, "0.##", "0.01"},
      {0.0006, "0.##", "0"},
      {7, "00", "07"},
      {-1234.5, "#,##0 m", "-1,235 m"},
      {0.256, "0%", "26%"},
      {999999.5, "n0", "1,000,000"},
      {2.5, "F0", "3"},
      {0.125, "P1", "12.5%"},
      {0, "P0", "0%"},
      {1234.5, "e2", "1.23e+003"},
      {0.1, "", "0.1"},
      {0, "", "0"},
      {1500, "", "1500"},
      {1e20, "", "1E+20"},
      {0.00001, "", "1E-05"},
      {1234.5, "G3", "1.23E+03"},
      {NAN, "F2", "NaN"},
  };
  for (const auto& [value, format, text] : cases) EXPECT_EQ(Culture::Invariant().Format(value, format), text);

  // The smallest value has no positive counterpart in 64 bits, so it cannot be formatted by
  // negating it first.
  EXPECT_EQ(Culture::Invariant().Format(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(Culture::Invariant().Format(-1, "x"), "ffffffff");
  // The value has to be treated as a float: widened to double, 1.1f is about 1.10000002.
  EXPECT_EQ(Culture::Invariant().Format(1.1f), "1.1");
  for (const char* format : {"D", "Q", "F-1", "F9999999999", "words"}) {
    EXPECT_THROW(Culture::Invariant().Format(1.5, format), platform::FormatError) << format;
  }
}

TEST_F(CultureTest, FollowsTheRegion) {
  // Indian grouping takes three digits from the right and then pairs, so groups of a fixed size
  // would fail here.
  EXPECT_EQ(Culture::Named("en-IN").Format(12345678, "N0"), "1,23,45,678");
  EXPECT_EQ(Culture::Named("fr-FR").TryParse<double>("1 234,5"), 1234.5);
  for (const char* tag : {"de-DE", "sv-SE", "ar-EG", "de-CH"}) {
    const Culture culture = Culture::Named(tag);
    // Separators and digits differ between these regions, so each must read back its own output
    // instead of matching a fixed text.
    EXPECT_EQ(culture.TryParse<double>(culture.Format(-1234567.25, "N2")), -1234567.25) << tag;
  }
  Culture::SetCurrent(Culture::Named("de-DE"));
  EXPECT_EQ(Culture::Current().Format(1234.5, "N2"), "1.234,50");
}

TEST_F(CultureTest, ParsesNumbers) {
  const Culture& culture = Culture::Invariant();
  // The comma is the invariant group separator and its position is not checked, so "1,5" is 15.
  // Parentheses and a trailing minus both mean negative, and a value too small to hold becomes 0.
  const std::pair<const char*, float> reals[] = {{"1,5", 15},  {" 1.5\t", 1.5f}, {"2e1", 20},
                                                 {".5", 0.5f}, {"+3.", 3},       {"(4)", -4},
                                                 {"4-", -4},   {"1e-999", 0},    {"¤ 2", 2}};
  for (const auto& [text, value] : reals) EXPECT_EQ(culture.TryParse<float>(text), value) << text;
  // Too large a value is refused, unlike one too small: "1e99" exceeds a float. A group separator
  // may not come first, nor may two signs be combined.
  for (const char* text : {"", ".", "1e", "1.2.3", ",1", "--1", "-1-", "(1", "1 2", "NaN", "1e99", "0x10"}) {
    EXPECT_EQ(culture.TryParse<float>(text), std::nullopt) << text;
  }
  // The Real style leaves out the parentheses that the default accepts.
  EXPECT_EQ(culture.TryParse<float>("(4)", NumberStyle::Real), std::nullopt);

  EXPECT_EQ(culture.Parse<int>(" -2147483648 "), INT32_MIN);
  // A minus sign is allowed for an unsigned type as long as the value fits: "-0" is 0, while "-1"
  // is out of range and not badly formatted.
  EXPECT_EQ(culture.Parse<unsigned>("-0"), 0u);
  EXPECT_THROW(culture.Parse<int>("2147483648"), platform::OverflowError);
  EXPECT_THROW(culture.Parse<unsigned>("-1"), platform::OverflowError);
  for (const char* text : {"12.5", "1,000", "1e2", "+", "- 1"}) {
    EXPECT_THROW(culture.Parse<int>(text), platform::FormatError) << text;
  }
  EXPECT_EQ(culture.TryParse<bool>(" TRUE "), true);
  EXPECT_EQ(culture.TryParse<bool>("1"), std::nullopt);
}

TEST_F(CultureTest, ParsesDatesAndTimes) {
  const local_seconds day = local_days(2026y / 1 / 31);
  // Rows without a time expect a refusal. "31/01/2026" is valid day first in en-GB but has no
  // month 31 in en-US, and the fraction in "14:05:09.250" is dropped.
  const struct {
    const char* tag;
    const char* text;
    std::optional<local_seconds> time;
  } cases[] = {
      {"en-US", "1/31/2026 2:05:09 PM", day + 14h + 5min + 9s},
      {"en-US", " January 31, 2026 ", day},
      {"en-US", "Jan 31, 2026, 14:05", day + 14h + 5min},
      {"en-US", "12/31/9999 23:59:59", local_days(10000y / 1 / 1) - 1s},
      {"en-US", "0001-01-01", platform::kZeroDate},
      {"de-DE", "31.01.2026 14:05:09", day + 14h + 5min + 9s},
      {"de-DE", "2026-01-31T14:05:09.250", day + 14h + 5min + 9s},
      {"en-GB", "31/01/2026", day},
      {"en-US", "31/01/2026"},
      {"en-US", "2026-02-30"},
      {"en-US", "1/31/2026 25:00"},
      {"en-US", "1/31/2026 soon"},
      {"en-US", "1/31/20260"},
      {"en-US", "12"},
      {"en-US", ""},
  };
  for (const auto& [tag, text, time] : cases)
    EXPECT_EQ(Culture::Named(tag).TryParseDateTime(text), time) << text;

  clock.SetUtcNow(sys_days(2026y / 1 / 31) + 12h);
  // A time without a date takes the current day.
  const auto today = Culture::Invariant().TryParseDateTime("14:05").value();
  EXPECT_EQ(today - floor<days>(today), 14h + 5min);
  // The local date may differ from the UTC one: 14 hours ahead, noon on 31 January is already 1
  // February, which puts the result 1 day and 14:05 after day. Hence the loose bound on the date
  // and the exact check on the time.
  EXPECT_LT(abs(today - day), days(2));
}

}  // namespace
