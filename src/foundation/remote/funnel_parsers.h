#pragma once

#include <string_view>
#include <vector>

#include "foundation/remote/funnel_records.h"

// The grammars of the remote lists. No text makes a parser throw. A lenient one skips the entries that it
// cannot read. A strict one refuses a malformed text as a whole, and a lenient one a text in which no entry
// names anything that the game has: either writes a warning to the engine's log, once in a launch, and gives
// the built-in list. So no list is empty. A type is written as its name or its number.

/// Strict: "50-100-150". Never empty, since `builtIn` takes the place of a malformed text.
std::vector<int> ConvertNumberFunnel(std::string_view text, std::string_view builtIn);

namespace EnumUtils {

/// Lenient: "Shop_0,Spin_4", the level at which each button unlocks.
std::vector<UIButtonActivationFunnel> ConvertButtonsActivationFunnel(std::string_view text);

/// Lenient: "7,5_10,5", the health and money of each level's pieces.
std::vector<LevelDifficultyElement> ConvertLevelDifficultyFunnel(std::string_view text);

/// Lenient: "AddWagon_2.3,Merge_2.5", each button with the factor on its prices. A list without the Add Wagon
/// button, which the tutorial begins with, gives the built-in list.
std::vector<IncrementButtonFunnel> ConvertIncrementButtonsFunnel(std::string_view text);

/// Strict: "0.100-2.250-5", from level 0 to 100 the price goes from 2 to 250 in steps of 5. The levels must
/// differ and the step must be positive.
StarInfoPanelRemoteData ConvertStarInfoPanelRemoteData(std::string_view text);

/// Strict in its outline: "23:59;2;[Money-Merge-BuyWagon]", a period in hours and minutes, and names that are
/// dealt into groups of that size. Names that are no achievement, in exactly that case, are dropped; a text
/// with no achievement at all gives the built-in list.
std::vector<AchievementRemoteData> ConvertTimeDependAchievementRemoteData(std::string_view text);

/// The same grammar, with the names of deals; the panel refuses a list that names none of its deals.
std::vector<FreeGiftRemoteData> ConvertFreeGiftRemoteData(std::string_view text);

/// "Gift 1,Gift 2", names taken exactly as they stand; the panel refuses a list that names none of its gifts.
std::vector<DailyGiftRemoteItem> ConvertDailyGiftRemoteKey(std::string_view text);

}  // namespace EnumUtils

namespace ConstantUtils {

/// Strict: "1.20_2.20", twenty wagons of level 1, then twenty of level 2.
std::vector<AddWagonRemoteFunnel> ConvertAddBallLevelFunnel(std::string_view text);

}  // namespace ConstantUtils

namespace InventoryUtils {

/// Lenient: "Damage,Income", the order of the cards.
std::vector<InventoryElementType> ConvertInventoryFunnel(std::string_view text);

}  // namespace InventoryUtils

namespace OfferPanelUtils {

/// Lenient: "RW_AutoTap,rw_Income", the round of offer pop-ups.
std::vector<OfferActivationFunnel> ConvertOfferActivatorFunnel(std::string_view text);

/// Lenient: "Income_45_1.5_2_1", each offer with its seconds, its real and its shown multiplier, and 1 when
/// its first use is free.
std::vector<OfferRemoteData> ConvertToRemoteOfferData(std::string_view text);

}  // namespace OfferPanelUtils
