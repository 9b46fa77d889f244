/*
 * Runs a few logging, sequence, list, enumeration and formatting helpers once each, mostly with
 * simple input.
 */
#include "extension/calc_utils.h"
#include "extension/enum_ext.h"
#include "extension/ienumerable_ext.h"
#include "extension/ilist_ext.h"
#include "extension/log.h"
#include "extension/string_ext.h"
#include "support/engine_test.h"
using namespace BroventGames;
TEST_F(EngineTest, A) {
  std::vector<int> v{3, 1, 2};
  Log::ErrorMessage("x");
  Log::Message(std::string("y"));
  EXPECT_EQ(IEnumerableExt::MinBy(v, [](int x) { return x * 1.f; }), 1);
  // The pick is random and its result is dropped, so this shows just that the call does not throw.
  IEnumerableExt::RandomAt(v);
  IListExt::ElementAtUnique(v);
  IListExt::FindMin(v, [](int x) { return x; });
  EXPECT_EQ(EnumExt::TryParse<Style>(" bold", true), Style::Bold);
  EXPECT_EQ(EnumExt::ConvertEnum<Style>(Style::Bold), Style::Bold);
  EXPECT_EQ(StringExt::FormatWith("{0} {1:n0} {2}", "a", 1234567, 1.5f), "a 1,234,567 1.5");
  // 12345 is 12.345 thousand, and the expected text ends in 4, not 5.
  EXPECT_EQ(CalcUtils::FormatNumber(12345), "12.34K");
}
