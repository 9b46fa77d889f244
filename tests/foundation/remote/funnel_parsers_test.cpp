/*
 * Checks the parsers that turn compact remote texts into typed lists. Lenient ones skip the
 * entries they cannot read and take the built-in list if nothing useful is left. Strict ones
 * reject the whole text for a single flaw. A replaced text is reported in the log, whereas a
 * skipped entry is not.
 */
#include "foundation/remote/funnel_parsers.h"

#include <fmt/format.h>

#include "foundation/state/achievement_element_save_data.h"
#include "foundation/state/action_manager.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using FunnelTest = EngineTest;

// The second parameter takes no part in deduction, so T comes from the actual list and a braced
// list converts to it.
template <class T>
void ExpectList(const std::vector<T>& actual, const std::type_identity_t<std::vector<T>>& expected) {
  EXPECT_EQ(actual, expected);
}

TEST_F(FunnelTest, LenientListsSkipWhatTheyCannotRead) {
  // Names match in any case and with spaces around them, and a number can stand for a name, as 2
  // does for FreeGift. A missing or unreadable level becomes 0.
  ExpectList(EnumUtils::ConvertButtonsActivationFunnel("shop_3,,Bank_1, Spin _x,2"),
             {{UIButtonType::Shop, 3}, {UIButtonType::Spin, 0}, {UIButtonType::FreeGift, 0}});
  // Here the underscore separates the entries and the comma the two numbers within one: "7,5",
  // "x,1", "9" and " 2 ,+10", of which the first and the last are complete.
  ExpectList(EnumUtils::ConvertLevelDifficultyFunnel("7,5_x,1_9_ 2 ,+10"), {{7, 5}, {2, 10}});
  // Unlike a button level, an amount has no fallback: an entry without a finite number is skipped.
  ExpectList(EnumUtils::ConvertIncrementButtonsFunnel("merge_2.5,Speed_fast,Income,AddWagon_1e1,Speed_NaN"),
             {{IncrementButtonType::Merge, 2.5f}, {IncrementButtonType::AddWagon, 10}});
  ExpectList(InventoryUtils::ConvertInventoryFunnel("speed,Luck,Speed"),
             {InventoryElementType::Speed, InventoryElementType::Speed});
  ExpectList(OfferPanelUtils::ConvertOfferActivatorFunnel("Rw_Income,rw_airstrike,RW,IAP_AutoTap"),
             {{OfferPanelType::RWOfferPanel, OfferType::Airstrike}});
  // The text gives the last two numbers in the reverse order of the fields: 1.5 comes before 2 but
  // is stored after it. Unreadable or missing parts become 20, 1, 1 and false.
  ExpectList(OfferPanelUtils::ConvertToRemoteOfferData("Income_45_1.5_2_1,Luck_1_1_1_1,autotap_x_y"),
             {{OfferType::Income, 45, 2, 1.5f, true}, {OfferType::AutoTap, 20, 1, 1, false}});
  // Gift names are kept as they are, with leading spaces and even when empty.
  ExpectList(EnumUtils::ConvertDailyGiftRemoteKey("Gift 1, Gift 2,"), {{"Gift 1"}, {" Gift 2"}, {""}});
  EXPECT_FALSE(log.Contains("unusable"));
}

TEST_F(FunnelTest, ALenientListThatNamesNothingGivesTheBuiltInListWithOneWarning) {
  // The lists differ in element type, so each lambda reduces its parser to a size. Having no
  // captures, they convert to plain function pointers.
  const std::pair<std::size_t (*)(std::string_view), const char*> lists[] = {
      {[](std::string_view text) { return EnumUtils::ConvertButtonsActivationFunnel(text).size(); },
       "Bank_1,-1_3,7_0"},
      {[](std::string_view text) { return InventoryUtils::ConvertInventoryFunnel(text).size(); },
       "Luck,None,-5"},
      {[](std::string_view text) { return OfferPanelUtils::ConvertOfferActivatorFunnel(text).size(); },
       "IAP_AutoTap,RW_None,RW_9"},
      {[](std::string_view text) { return OfferPanelUtils::ConvertToRemoteOfferData(text).size(); },
       "Luck_1,-1_45_1_1_1"},
      {[](std::string_view text) { return EnumUtils::ConvertTimeDependAchievementRemoteData(text).size(); },
       "1:0;2;[money-None-9]"},
      // The tutorial begins with the Add Wagon button.
      {[](std::string_view text) { return EnumUtils::ConvertIncrementButtonsFunnel(text).size(); },
       "Merge_2.5,Speed_2.1"}};
  for (const auto& [size, text] : lists) {
    SCOPED_TRACE(text);
    const std::size_t builtIn = size("");
    EXPECT_GT(builtIn, 0u);
    EXPECT_EQ(size(text), builtIn);
    // Parsed a second time to show that the warning is not repeated.
    EXPECT_EQ(size(text), builtIn);
    EXPECT_EQ(log.Count(fmt::format(R"("{}" is unusable (it names no)", text)), 1) << "once in a launch";
  }
  // Two entries are kept here, where the built-in list would have three, so this text was really
  // used.
  EXPECT_EQ(EnumUtils::ConvertIncrementButtonsFunnel("0_2,Speed_1").size(), 2u) << "AddWagon by its number";
}

TEST_F(FunnelTest, NamesAreDealtIntoGroups) {
  using enum AchievementType;
  ExpectList(
      EnumUtils::ConvertTimeDependAchievementRemoteData("1:30;2;[Money-merge-BuyWagon-Merge-UseOffer]"),
      {{90min, 2, {Money}}, {90min, 2, {BuyWagon, Merge}}, {90min, 1, {UseOffer}}});
  // A group size of 0, or one above the number of names, puts them all in one group. An unreadable
  // hour counts as 0, and empty brackets hold one empty name.
  ExpectList(EnumUtils::ConvertFreeGiftRemoteData("12:0;0;[A-B]"), {{12h, 2, {"A", "B"}}});
  ExpectList(EnumUtils::ConvertFreeGiftRemoteData("x:5;9;[A-B]"), {{5min, 2, {"A", "B"}}});
  ExpectList(EnumUtils::ConvertFreeGiftRemoteData("1:0;3;[]"), {{1h, 1, {""}}});
}

TEST_F(FunnelTest, AMalformedStrictTextGivesTheBuiltInList) {
  const StarInfoPanelRemoteData builtInPrices{{0, 100}, {2, 250}, 5};
  // In turn: nothing, a missing part, a part without its pair, a last number of 0, a first number
  // out of range and one that overflows.
  for (const char* text : {"", "1.9-3.4", "1-3.4-5", "1.9-3.4-0", "7.7-3.4-5", "1.99999999999-3.4-5"}) {
    EXPECT_EQ(EnumUtils::ConvertStarInfoPanelRemoteData(text), builtInPrices) << text;
  }
  // The dot separates two whole numbers and is not a decimal point: "1.9" is 1 and 9.
  EXPECT_EQ(EnumUtils::ConvertStarInfoPanelRemoteData("1.9-3.4-2"),
            (StarInfoPanelRemoteData{{1, 9}, {3, 4}, 2}));

  for (const char* text : {"", "1.20_2", "1.x"}) {
    EXPECT_EQ(ConstantUtils::ConvertAddBallLevelFunnel(text).size(), 6u) << text;
  }
  for (const char* text : {"", "12;6;[A]", "12:0;6", "1:0;-1;[A-B]"}) {
    EXPECT_EQ(EnumUtils::ConvertFreeGiftRemoteData(text).at(0).giftNames.at(5), "Deal6") << text;
    EXPECT_EQ(EnumUtils::ConvertTimeDependAchievementRemoteData(text).at(0).timeInterval, 23h + 59min)
        << text;
  }
  EXPECT_EQ(EnumUtils::ConvertLevelDifficultyFunnel("hard").size(), 30u);
  // The second argument is the text to fall back on.
  ExpectList(ConvertNumberFunnel("1--2", "4-5"), {4, 5});
  EXPECT_TRUE(log.Contains("\"1--2\" is unusable"));
}

TEST_F(FunnelTest, ASetIsCompletedWhenEachOfItsAchievementsIs) {
  using enum AchievementType;
  // Stands in for the game's saved achievements: Money is completed, Merge is not, and UseOffer
  // has no record, which must count as not completed.
  ActionManager::GetAchievementElementSaveData.Set(engine::Owner::Nobody(), [](AchievementType type) {
    return type == UseOffer ? nullptr
                            : std::make_shared<AchievementElementSaveData>(type, 1, 0.f, type == Money);
  });
  EXPECT_TRUE((AchievementRemoteData{1h, 1, {Money}}.IsAllAchievementsCompleted()));
  EXPECT_FALSE((AchievementRemoteData{1h, 2, {Money, Merge}}.IsAllAchievementsCompleted()));
  EXPECT_FALSE((AchievementRemoteData{1h, 2, {Money, UseOffer}}.IsAllAchievementsCompleted()));
}

}  // namespace
