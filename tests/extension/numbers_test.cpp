/*
 * Pins how numbers become short texts and how integer and float helpers behave at awkward values
 * such as range limits, zero steps and reversed bounds. Since some texts depend on the current
 * culture, the fixture sets one before each test, and a test that needs another changes it first.
 * Tables of inputs and results carry most cases. The last tests cover a timed value change and the
 * log's markup.
 */
#include <climits>

#include "extension/big_numbers.h"
#include "extension/calc_utils.h"
#include "extension/float_ext.h"
#include "extension/int_ext.h"
#include "extension/log.h"
#include "support/engine_test.h"

namespace {

using namespace BroventGames;
using platform::Culture;

class NumbersTest : public EngineTest {
 protected:
  // The culture is shared state, so setting it here keeps one test's choice from leaking into the
  // next test of this fixture.
  NumbersTest() { Culture::SetCurrent(Culture::EnglishUs()); }
};

TEST_F(NumbersTest, ShortTextsAreCutDown) {
  // Digits beyond two decimals are cut, not rounded: 1999 gives 1.99K. Trailing zeros vanish, and
  // a negative count shows as 0.
  const std::pair<int, const char*> whole[] = {{0, "0"},          {-5, "0"},
                                               {1, "1"},          {999, "999"},
                                               {1000, "1K"},      {1999, "1.99K"},
                                               {12345, "12.34K"}, {999'999, "999.99K"},
                                               {1'000'000, "1M"}, {1'000'000'000, "1B"},
                                               {INT_MAX, "2.14B"}};
  for (const auto& [value, text] : whole) EXPECT_EQ(CalcUtils::FormatNumber(value), text);

  // Values are floored to two decimals, so -1.234 becomes -1.24, and 0.29f, stored just below
  // 0.29, becomes 0.28. Likewise 1e15f is stored just under 1e15 and stays in T. Below 0.001 the
  // fixed text 0.00 takes over, and negative thousands get no suffix.
  const std::pair<float, const char*> real[] = {
      {0, "0.00"},        {0.0005f, "0.00"}, {0.001f, "0"},          {0.005f, "0"},    {0.5f, "0.5"},
      {0.29f, "0.28"},    {1.1f, "1.1"},     {-1.234f, "-1.24"},     {-5000, "-5000"}, {1e15f, "999.99T"},
      {2.5e15f, "2.5aa"}, {3e38f, "300ah"},  {INFINITY, "Infinity"}, {NAN, "NaN"}};
  for (const auto& [value, text] : real) EXPECT_EQ(CalcUtils::FormatNumber(value, "."), text);
  // Two-letter suffixes start at aa for 1e15 and step by 1000, so az is 1e90 and ba is 1e93.
  EXPECT_EQ(CalcUtils::FormatNumberIn(Culture::Invariant(), 2e93), "2ba");
}

TEST_F(NumbersTest, OnlyTheFallbackOfShortTextsFollowsTheDevice) {
  Culture::SetCurrent(Culture::Named("de-DE"));
  EXPECT_EQ(CalcUtils::FormatNumber(1500, ","), "1.5K");
  EXPECT_EQ(CalcUtils::FormatNumber(0.f), "0,00");
  // Here the comma is the German decimal mark: 12345 / 1000 is 12.345.
  EXPECT_EQ(IntExt::ToNumberWithK(12345), "12,345K");
}

TEST_F(NumbersTest, MoneyAmountsTakeLetters) {
  // Thousands are cut off without a letter, and letters start at a million. After Z, at 81 zeros,
  // the same letter is doubled, then tripled: AA at 84 zeros and, 26 steps of three zeros later,
  // AAA at 162.
  const std::pair<std::string, const char*> cases[] = {{"-5000", "-5000"},
                                                       {"0999", "999"},
                                                       {"5000", "5"},
                                                       {"2500000", "2A"},
                                                       {"3000000000", "3B"},
                                                       {'7' + std::string(81, '0'), "7Z"},
                                                       {'7' + std::string(84, '0'), "7AA"},
                                                       {'7' + std::string(162, '0'), "7AAA"}};
  for (const auto& [amount, text] : cases)
    EXPECT_EQ(CalcUtils::FormatMoneyAmount(BigInteger::Parse(amount)), text);
}

TEST_F(NumbersTest, IntegerTexts) {
  // The width counts digits only; the minus sign comes on top.
  EXPECT_EQ(IntExt::ZeroFill(-42, 5), "-00042");
  EXPECT_EQ(IntExt::FixedPoint(42, 2), "42.00");
  EXPECT_THROW(IntExt::ZeroFill(1, -1), FormatError);
  EXPECT_THROW(IntExt::FixedPoint(1, -1), FormatError);
  EXPECT_EQ(IntExt::ToNumberWithCommas(-1234567), "-1,234,567");
  EXPECT_EQ(IntExt::ToNumberWithK(999), "999");
  // The quotient 2147483.647 comes out with seven significant digits.
  EXPECT_EQ(IntExt::ToNumberWithK(INT_MAX), "2147484K");
  EXPECT_EQ(IntExt::GetDigits(9050), (std::vector{9, 0, 5, 0}));
  EXPECT_THROW(IntExt::GetDigits(-1), FormatError);
}

TEST_F(NumbersTest, IntegerArithmeticHoldsAtTheEndsOfTheRange) {
  // Ties go to the even multiple: 25 gives 20 and 35 gives 40. A zero step gives 0. The last two
  // rows need wider arithmetic than float or int, because INT_MIN / -1 overflows.
  const std::array<int, 3> roundings[] = {{25, 10, 20},          {35, 10, 40}, {-25, 10, -20},
                                          {14, 5, 15},           {7, 0, 0},    {INT_MAX, 1, INT_MAX},
                                          {INT_MIN, -1, INT_MIN}};
  for (const auto& [value, step, rounded] : roundings) EXPECT_EQ(IntExt::RoundTo(value, step), rounded);
  // A length of 0 returns the value untouched, without adding the step.
  EXPECT_EQ(IntExt::Repeat(5, 1, 0), 5);
  // The sum's remainder keeps its sign: -5 % 3 is -2.
  EXPECT_EQ(IntExt::Repeat(0, -5, 3), -2);
  // The sum 4294967294 must be formed in a wider type before the remainder 4 is taken.
  EXPECT_EQ(IntExt::Repeat(INT_MAX, INT_MAX, 10), 4);
  // In C++ -3 % 2 is -1, so a test against 1 alone would miss negative odd numbers.
  EXPECT_TRUE(IntExt::IsOdd(-3));
  // When the lower bound exceeds the upper one, the lower bound wins, even for 7.
  const std::array<int, 4> clamps[] = {{3, 5, 1, 5}, {7, 5, 1, 5}, {3, 1, 5, 3}, {9, 1, 5, 5}, {0, 1, 5, 1}};
  for (const auto& [value, min, max, clamped] : clamps) EXPECT_EQ(IntExt::Clamp(value, min, max), clamped);
  for (const int prime : {2, 3, 97, INT_MAX}) EXPECT_TRUE(IntExt::IsPrime(prime)) << prime;
  // The square of 46337 has no smaller divisor, so the search must include the root itself. Near
  // this limit i * i can overflow: 46341 squared no longer fits in an int.
  for (const int other : {INT_MIN, 1, 4, 9, 46337 * 46337}) EXPECT_FALSE(IntExt::IsPrime(other)) << other;

  std::vector<int> calls;
  IntExt::Times(2, [&](int i) { calls.push_back(i); });
  IntExt::Times(1, [&] { calls.push_back(9); });
  IntExt::TimesReverse(2, [&](int i) { calls.push_back(i); });
  IntExt::TimesReverse(INT_MIN, [&](int i) { calls.push_back(i); });
  EXPECT_EQ(calls, (std::vector{0, 1, 9, 1, 0}));
}

TEST_F(NumbersTest, FloatsWrapRemapAndClamp) {
  // Both ends of the range are kept with their sign: 540 gives 180 and -540 gives -180.
  const std::pair<float, float> angles[] = {{540, 180}, {-540, -180}, {360, 0}, {190, -170}, {-190, 170}};
  for (const auto& [angle, wrapped] : angles) EXPECT_EQ(FloatExt::ConvertToAngle180(angle), wrapped);
  // At this size, subtracting 360 no longer changes a float, so a loop of subtractions would never
  // end.
  EXPECT_LE(std::abs(FloatExt::ConvertToAngle180(1e30f)), 180);
  EXPECT_FALSE(FloatExt::IsValidated(FloatExt::ConvertToAngle180(INFINITY)));

  float value = 15;
  // The result is not held to the target range: 15 lies halfway past the source range and maps to
  // 250.
  FloatExt::RemapRef(value, 0, 10, 100, 200);
  EXPECT_EQ(value, 250);
  // The angle is wrapped before it is limited: 250 becomes -110, which then clamps to -90.
  FloatExt::ClampWithin180Angle(value, -90, 90);
  EXPECT_EQ(value, -90);
  // Reversed bounds are put in order, unlike in IntExt::Clamp, so -90 stops at -5.
  FloatExt::Clamp(value, 5, -5);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(FloatExt::RoundTo(25, 10), 20);
  // The source range 2 to 2 is empty, so the division yields no finite number and the default is
  // used.
  EXPECT_EQ(FloatExt::GetValueOrDefault(FloatExt::Remap(1, 2, 2, 0, 1), 7), 7);
}

TEST_F(NumbersTest, DoValueCompletesAfterOneSecond) {
  int calls = 0;
  FloatExt::DoValue(0, 1);
  FloatExt::DoValue(0, 1, engine::Ease::Linear, engine::UpdateType::Step,
                    {engine::Owner::Nobody(), [&] { ++calls; }});
  // The two waits bracket the end: nothing at 0.9 seconds, one call by 1.1.
  Wait(0.9);
  EXPECT_EQ(calls, 0);
  Wait(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(NumbersTest, TheLogDecoratesAndShowsNothing) {
  EXPECT_EQ(Log::StrStyled(Log::StrColored("x", Colors::LightGreen), Style::Bold),
            "<b><color=LightGreen>x</color></b>");
  EXPECT_EQ(Log::StrColored("x", Colors::original), "x");
  // A value outside the known styles replaces the whole text instead of passing it through.
  EXPECT_EQ(Log::StrStyled("x", static_cast<Style>(7)), "Style Error");
  Log::ErrorMessage("derailed");
  Log::WarningMessage(42);
  EXPECT_FALSE(log.Contains(""));
}

}  // namespace
