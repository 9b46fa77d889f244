/*
 * Puts a statistic's icon on a card and its value, turned into text, in place of the prefix's {0}.
 */
#include "panels/statistics/statistic_info_card.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/state/enum_utils.h"

namespace {

// std::visit must find a match here for every alternative of StatisticValue.
struct ValueText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(int count) const { return std::to_string(count); }
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(std::chrono::seconds time) const {
    // The division truncates to whole hours: 3725 seconds give 1, written as "01:" before what
    // TimeSpanToString returns.
    return fmt::format("{:02}:{}", time / std::chrono::hours(1), EnumUtils::TimeSpanToString(time));
  }
};

}  // namespace

void StatisticInfoCard::Show(const StatisticCardScriptable& card, const StatisticValue& value) {
  cardIcon->sprite = card.CardIcon();
  cardTextTMP->text =
      BroventGames::StringExt::FormatWith(card.CardInfoPrefix(), std::visit(ValueText(), value));
}
