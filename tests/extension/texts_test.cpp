/*
 * Pins down how the text helpers count, compare, parse, format and encrypt. Texts are UTF-8 in the
 * source, yet positions and lengths are expected in UTF-16 units, so an emoji counts as two and an
 * accented letter as one. Number and case rules may follow the current culture, which is shared
 * state: the fixture sets it before each test, and some tests change it halfway, so the statements
 * after that point run under other rules.
 */
#include "extension/cryptography_ext.h"
#include "extension/string_ext.h"
#include "extension/string_parse_ext.h"
#include "extension/substring_ext.h"
#include "support/engine_test.h"

namespace {

using namespace BroventGames;
using namespace StringExt;
using namespace StringParseExt;
using platform::Culture;

class TextsTest : public EngineTest {
 protected:
  // The constructor runs for each test, so a culture left behind by an earlier test does not leak
  // into the next one.
  TextsTest() { Culture::SetCurrent(Culture::EnglishUs()); }

  // The list is complete before the first comparison, so an edit that throws ends the test without
  // any of its cases being compared.
  static void ExpectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  }
};

TEST_F(TextsTest, NumbersInTexts) {
  // The dash separates here, so it is not read as a sign. Spaces and a plus sign around a number
  // are accepted, but empty pieces and group separators are not.
  EXPECT_EQ(GetRemoteLevelOrder("25- 50 -+100"), (std::vector{25, 50, 100}));
  for (const char* text : {"", "1--2", "1-2-", "1,000"}) EXPECT_THROW(GetRemoteLevelOrder(text), FormatError);
  EXPECT_THROW(GetRemoteLevelOrder("1-99999999999"), OverflowError);
  // Each character of the second argument is a separator by itself, and the dash is now a sign.
  EXPECT_EQ(ConvertToIntArray("1;-2·3", "·;"), (std::vector{1, -2, 3}));

  // Digits are gathered from the whole name, so 12 and 3 become 123. The result is 0 without
  // digits, with a digit outside ASCII, or when the number does not fit.
  const std::pair<const char*, int> names[] = {
      {"Level 12 copy 3", 123}, {"Level 1 (Clone)", 1}, {"Level", 0}, {"1٢", 0}, {"99999999999", 0}};
  for (const auto& [name, number] : names) EXPECT_EQ(GetNumericPart(name), number) << name;
  EXPECT_EQ(GetASCIIValue("abc"), 294);
  EXPECT_EQ(GetASCIIValue("é🚂"), 0xE9 + 0xD83D + 0xDE82);

  std::string ranks;
  // 11, 12, 13 and 111 take "th" in spite of their last digit, while 21, 22 and 103 follow it.
  // INT32_MIN is included because its absolute value does not fit in an int.
  for (const int rank : {0, 1, 2, 3, 4, 11, 12, 13, 21, 22, 103, 111, INT32_MIN})
    ranks += GetRankString(rank) + ' ';
  EXPECT_EQ(ranks, "th st nd rd th th th th st nd rd th th ");

  Culture::SetCurrent(Culture::Named("de-DE"));
  // The point stays the decimal sign even under a culture that uses a comma, and the piece that is
  // no number is dropped.
  EXPECT_EQ(ConvertToFloatArray("1.5-x-2"), (std::vector{1.5f, 2.f}));
}

TEST_F(TextsTest, Tests) {
  EXPECT_TRUE(IsNullOrEmpty(std::nullopt));
  EXPECT_FALSE(SubstringExt::isEmpty(std::nullopt));
  EXPECT_TRUE(IsNullOrWhiteSpace(" \u3000\n"));
  // A text that runs out before its prefix does still counts as a match. From the other end, "b"
  // and "c" differ at once.
  EXPECT_TRUE(CustomStartsWith("ab", "abc"));
  EXPECT_FALSE(CustomEndsWith("ab", "abc"));
  EXPECT_TRUE(IncludeAny("railway", Texts{"road", "way"}));
  EXPECT_FALSE(IncludeAny("railway", std::nullopt));
  EXPECT_TRUE(IsLower("é1!"));
  EXPECT_FALSE(IsUpper("Aé"));
  // Full-width letters equal their ordinary forms, but an accent still makes a difference.
  EXPECT_TRUE(CompareIgnoreWidthAndCase("a ＴＲＡＩＮ runs", "train"));
  EXPECT_FALSE(CompareIgnoreWidthAndCase("a tráin runs", "train"));
  EXPECT_FALSE(CompareIgnoreWidthAndCase("", "train"));
  // Matches do not overlap: they start at 0 and 2, and the fifth letter is left over.
  EXPECT_EQ(CountString("aaaaa", "aa"), 2);
  EXPECT_THROW(CountString("a", ""), ArgumentError);
}

TEST_F(TextsTest, Edits) {
  // Limit counts its ending: five letters and the ellipsis make 6. ReplaceAt clips a length that
  // goes past the end. Reduce removes from the front and LastReduce from the back until the given
  // number of matches remains; with -1 none remains, and matches formed by a removal go too, so
  // "aabb" becomes "ab" and then nothing. An extension that differs only in how its accent is
  // composed is not added again.
  ExpectTexts({
      {Limit("hello world", 6, "…"), "hello…"},
      {Limit("éé🚂", 4, "…"), "éé🚂"},
      {ReplaceAt("é🚂bc", 3, 9, "x"), "é🚂x"},
      {Reduce("a-b-c-d", "-", 1), "abc-d"},
      {LastReduce("a-b-c-d", "-", 1), "a-bcd"},
      {Reduce("aabb", "ab", -1), ""},
      {Trim("é-a-é", {"é", "-"}), "a"},
      {TrimEnd(" a "), " a"},
      {RemoveNewLine("a\r\nb"), "ab"},
      {GetFirstLine("a\nb"), "a"},
      {ToWindowsPath("a/b"), "a\\b"},
      {DefaultIfWhiteSpace(" ", "x"), "x"},
      {SnakeToUpperCamel("_foo__bar_"), "FooBar"},
      {SnakeToLowerCamel("Été_bar"), "étéBar"},
      {ToTitleCase("the old mill"), "The Old Mill"},
      {SafeAddExtension("a.json.bak", ".json"), "a.json.bak.json"},
      {SafeAddExtension("a.e\u0301", ".é"), "a.e\u0301"},
      {Small(Red("x")), "<size=9><color=red>x</color></size>"},
      {SubstringExt::After("a.b.c", "."), "c"},
      {SubstringExt::GetNextWord("the old mill", "old"), "mill"},
      {SubstringExt::GetNextWord("the old mill", "mill"), ""},
      {SubstringExt::GetNextWord("the old mill", "ol"), ""},
  });
  EXPECT_THROW(Trim("a", {"ab"}), FormatError);
  // The letter takes two bytes but is one unit long, so position 2 lies beyond the end.
  EXPECT_THROW(ReplaceAt("é", 2, 0, ""), RangeError);
  EXPECT_THROW(RemoveAtLast("a", "b"), RangeError);
  EXPECT_THROW(SnakeToLowerCamel("__"), RangeError);
  EXPECT_THROW(SubstringExt::GetNextWord("a", "b"), RangeError);

  Culture::SetCurrent(Culture::Named("tr-TR"));
  // Turkish has a dotted capital for the dotted small i, so the title case must follow the current
  // culture.
  EXPECT_EQ(ToTitleCase("istasyon"), "İstasyon");
}

TEST_F(TextsTest, SplitsAndJoins) {
  EXPECT_EQ(Split(",a,,b", ','), (Texts{"", "a", "", "b"}));
  EXPECT_EQ(Split("a::::b", "::", SplitOptions::RemoveEmptyEntries), (Texts{"a", "b"}));
  EXPECT_EQ(SubstringAtCount("é123456789", 4), (Texts{"é123", "4567", "89"}));
  Texts words{"old"};
  // Words are appended to the list, so what it already held stays in front.
  SubstringExt::GetWords("John's car.", words);
  EXPECT_EQ(words, (Texts{"old", "John", "s", "car"}));

  // In the last format, doubled braces yield single ones, {2,5} pads "True" on the left to five
  // characters, and {1,-2} pads "x" on the right to two.
  ExpectTexts({
      {ConcatWith(Texts{"", "b"}, "+"), "+b"},
      {ConcatWith(std::array{1.5, 2.0}, " ", "F1", Culture::Named("de-DE")), "1,5 2,0"},
      {FormatWith("{1} {0:n0} {{{2,5}}} {1,-2}|", 1234567, "x", true), "x 1,234,567 { True} x |"},
  });
  EXPECT_THROW(ConcatWith(std::vector<int>{}, " ", "F1"), RangeError);
  for (const char* format : {"{1}", "{0", "}", "{}", "{0,x}"})
    EXPECT_THROW(FormatWith(format, 1), FormatError);
}

TEST_F(TextsTest, RegularExpressions) {
  const auto matches = Matches("🚂a1 b22", R"(([a-z])\d+)");
  // The checks below read the second match, so the test must stop here if there are fewer.
  ASSERT_EQ(matches.size(), 2u);
  // The emoji takes two units, "a1" two and the space one, which puts "b22" at 5.
  EXPECT_EQ(matches[1].index, 5);
  EXPECT_EQ(matches[1].groups, (Texts{"b22", "b"}));
  // $& inserts the whole match and $$ a dollar sign. A backslash and a dollar sign with nothing
  // after it are copied as they are.
  EXPECT_EQ(ReplaceRegex("a1", R"((\w)(\d))", R"($2$1 $& $$ \ $)"), R"(1a a1 $ \ $)");
  EXPECT_EQ(RemoveNonLetters("a1é B"), "aB");
  EXPECT_THROW(IsMatch("a", "("), ArgumentError);

  const std::string awkward = "1+1 = [2]?\n{\\x}$";
  EXPECT_EQ(Match(awkward, Escape(awkward)).value().value, awkward);
  EXPECT_EQ(Unescape(Escape(awkward)), awkward);
  EXPECT_THROW(Unescape("a\\"), ArgumentError);

  const std::string id = GetUniqueID();
  EXPECT_TRUE(IsMatch(id, "^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$")) << id;
  EXPECT_NE(GetUniqueID(), id);
}

TEST_F(TextsTest, ParseForms) {
  EXPECT_EQ(ToSByte(" -128 "), -128);
  EXPECT_THROW(ToByte("256"), OverflowError);
  EXPECT_THROW(ToShort("x"), FormatError);
  EXPECT_EQ(ToULongOrNull("18446744073709551615"), UINT64_MAX);
  // A negative number is not wrapped around to a large unsigned one; the default is returned.
  EXPECT_EQ(ToUIntOrDefault("-1", 7), 7u);
  EXPECT_EQ(ToChar("é"), u'é');
  EXPECT_FALSE(IsChar("🚂"));
  EXPECT_TRUE(ToBoolean("tRUE"));
  EXPECT_EQ(ToDateTimeOrDefault("never"), platform::kZeroDate);

  // The results have at most 28 decimal places: 25e-29 is 2.5 units of the last place and rounds
  // to the even 2. A value too small to keep becomes 0 without a sign.
  ExpectTexts({
      {ToDecimal("-0,012.500").ToString(), "-12.5"},
      {ToDecimal("1e3").ToString(), "1000"},
      {ToDecimal("25e-29").ToString(), "0.0000000000000000000000000002"},
      {ToDecimal("-1e-99999999999").ToString(), "0"},
      {ToDecimal("79228162514264337593543950335.4").ToString(), "79228162514264337593543950335"},
  });
  EXPECT_THROW(ToDecimal("79228162514264337593543950336"), OverflowError);
  EXPECT_FALSE(IsDecimal("1e99999999999"));

  Culture::SetCurrent(Culture::Named("de-DE"));
  EXPECT_EQ(ToDouble("1.234,5"), 1234.5);
}

// The expected texts come from `iconv -t UTF-16LE | openssl enc -des-cbc -K KEY -iv KEY -a`.
TEST_F(TextsTest, TheCipherAgreesWithOpenSsl) {
  // The plain text is encrypted as UTF-16, padded to blocks of eight bytes. "abc" is six bytes and
  // fills one block; "four" is exactly eight, so the padding adds a second block.
  const std::array<const char*, 3> cases[] = {
      {"Rubble42", "", "QwwdoopdlTQ="},
      {"Rubble42", "abc", "HsufI/sQquQ="},
      {"Rubble42", "four", "kC5akInuIZoJxB6XdsO9iA=="},
      {"Rubble42", "Train €🚂", "RlDIS15AW9ikksYDMl926VNSAZZV/Gcl"},
      {"12345678", "abc", "rKdf+85pKt8="},
  };
  for (const auto& [key, plain, secret] : cases) {
    EXPECT_EQ(CryptographyExt::Crypt(plain, key), secret);
    EXPECT_EQ(CryptographyExt::Decrypt(secret, key), plain);
  }
  // These fail for different reasons: no block at all, a single byte, text outside the alphabet,
  // and a block made with another key, whose padding does not come out right.
  for (const char* text : {"", "YQ==", "not Base64!", "rKdf+85pKt8="}) {
    EXPECT_THROW(CryptographyExt::Decrypt(text, "Rubble42"), FormatError) << text;
  }
  EXPECT_THROW(CryptographyExt::Crypt("abc", "short"), ArgumentError);

  // This pair uses no key: the result is just the UTF-16 bytes written in Base64.
  EXPECT_EQ(CryptographyExt::CryptBase64("Train €🚂"), "VAByAGEAaQBuACAArCA92ILe");
  EXPECT_EQ(CryptographyExt::DeryptBase64("VAByAGEAaQBuACAArCA92ILe"), "Train €🚂");
  EXPECT_THROW(CryptographyExt::DeryptBase64("YQ"), FormatError);
}

}  // namespace
