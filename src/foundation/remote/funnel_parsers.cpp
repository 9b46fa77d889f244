/*
 * Turns the texts of the remote lists into records, with a built-in text to fall back on.
 * `ReadEntries` cuts a list into entries, and `Parts` cuts an entry into fields that are read
 * strictly or leniently. A refusal travels as an exception up to `OrBuiltIn`, which reports it and
 * parses the built-in text by the same rules. `NamingSome` joins these steps for the lenient lists
 * and adds a test that at least one entry is of use.
 */
#include "foundation/remote/funnel_parsers.h"

#include <cmath>

#include <fmt/format.h>

#include "extension/enum_ext.h"
#include "extension/errors.h"
#include "extension/string_ext.h"
#include "foundation/remote/remote_warning.h"
#include "foundation/state/constant_utils.h"
#include "platform/culture.h"

using BroventGames::FormatError;
using BroventGames::StringExt::Split;

namespace {

constexpr int kDefaultOfferSeconds = 20;

/// The parts of one entry. A part that it lacks reads like one that does not parse.
class Parts {
 public:
  Parts(std::string_view entry, char separator) : parts(Split(entry, separator)) {}

  /// Throws `FormatError` when there are fewer.
  Parts(std::string_view entry, char separator, std::size_t required) : Parts(entry, separator) {
    // Only too few parts are refused; surplus ones are ignored.
    if (parts.size() < required) throw FormatError(fmt::format("'{}' is missing", separator));
  }

  // The view points into this object's own strings and must not outlive it. An index past the end
  // gives an empty text, which lets callers ask for optional fields without checking the size.
  std::string_view Text(std::size_t index) const {
    return index < parts.size() ? std::string_view(parts[index]) : std::string_view();
  }

  std::optional<int> Int(std::size_t index) const {
    return platform::Culture::Invariant().TryParse<int>(Text(index));
  }

  // For the strict grammars: a failure here is meant to leave the reader and refuse the whole
  // text, where `Int` gives an empty optional.
  int StrictInt(std::size_t index) const { return platform::Culture::Invariant().Parse<int>(Text(index)); }

  std::optional<float> Multiplier(std::size_t index) const {
    const auto value = platform::Culture::Invariant().TryParse<float>(Text(index));
    // Should a text parse to infinity or NaN, it counts as missing, so that it cannot spread
    // through the prices or rewards multiplied by it.
    return value && std::isfinite(*value) ? value : std::nullopt;
  }

  template <class Enum>
  std::optional<Enum> Type(std::size_t index) const {
    return BroventGames::EnumExt::TryParse<Enum>(Text(index), true);
  }

 private:
  std::vector<std::string> parts;
};

/// What `read` makes of each entry; an entry for which it gives nothing is skipped.
template <class Record>
std::vector<Record> ReadEntries(std::string_view text, char separator, auto read) {
  std::vector<Record> records;
  for (const std::string& entry : Split(text, separator)) {
    // An empty result drops this entry alone. An exception from `read` is not caught here and so
    // refuses the whole list.
    if (const std::optional<Record> record = read(entry)) records.push_back(*record);
  }
  return records;
}

auto OrBuiltIn(std::string_view text, std::string_view builtIn, auto parse) {
  try {
    return parse(text);
  } catch (const std::exception& error) {
    RemoteTextRefused(text, error.what(), builtIn);
    // This call is outside the try block, so the built-in text must itself satisfy `parse`, or its
    // exception reaches the caller.
    return parse(builtIn);
  }
}

/// Whether a type read from a list stands for something. A number is taken as the value that it is, which
/// may be no member, or None.
template <class Enum>
bool Names(Enum type) {
  // Compares with the real members, because a number in the text can give a value that none of
  // them has.
  return std::ranges::any_of(engine::kEnumMembers<Enum>, [type](const auto& member) {
    return member.value == type && member.name != "None";
  });
}

/// A lenient list with the entries that `read` makes something of. One in which no entry is `what`, and which
/// would leave a panel empty or a step of the tutorial without its button, gives the built-in list.
template <class Record>
std::vector<Record> NamingSome(std::string_view text, char separator, std::string_view builtIn,
                               std::string_view what, auto read, auto is) {
  return OrBuiltIn(text, builtIn, [&](std::string_view list) {
    std::vector<Record> records = ReadEntries<Record>(list, separator, read);
    // An empty list is refused here too. When one entry passes, the list is returned whole,
    // including entries that fail `is`, so users of the records can still meet values that are no
    // member.
    if (std::ranges::none_of(records, is)) throw FormatError(fmt::format("it names no {}", what));
    return records;
  });
}

std::optional<LevelDifficultyElement> ReadDifficulty(std::string_view entry) {
  const Parts parts(entry, ',');
  const auto health = parts.Int(0);
  const auto money = parts.Int(1);
  // Negative money refuses the whole text, while an unreadable number only skips its entry:
  // "7,5_10,-5" gives the built-in list, but "7,5_x,5" gives one record. Records carry no level
  // number, so a skipped entry moves the later ones up a place.
  if (health && money && *money < 0) throw FormatError("a piece would cost money");
  return health && money ? std::optional(LevelDifficultyElement{*health, *money}) : std::nullopt;
}

StarInfoPanelRemoteData ReadStarPrices(std::string_view text) {
  // The dot separates two whole numbers and is no decimal point: "0.100" gives 0 and 100.
  const auto border = [](std::string_view pair) {
    const Parts ends(pair, '.');
    return engine::Vec2(ends.StrictInt(0), ends.StrictInt(1));
  };
  // The dash is the separator, so none of the numbers can be negative. "0.100-2.250-5" gives the
  // levels 0 and 100, the prices 2 and 250 and the step 5.
  const Parts parts(text, '-');
  const StarInfoPanelRemoteData prices{border(parts.Text(0)), border(parts.Text(1)), parts.StrictInt(2)};
  // Every number may parse and the text still be unusable: "5.5-2.250-5" spans no levels. A
  // falling range such as "100.0" passes.
  if (prices.roundValue <= 0 || prices.levelBorder.x == prices.levelBorder.y) {
    throw FormatError("it would divide by zero");
  }
  return prices;
}

std::vector<AddWagonRemoteFunnel> ReadWagonSteps(std::string_view text) {
  return ReadEntries<AddWagonRemoteFunnel>(text, '_', [](std::string_view entry) {
    const Parts parts(entry, '.');
    // One bad number refuses all steps: "1.20_2" fails as a whole because the second entry has no
    // count.
    return AddWagonRemoteFunnel{parts.StrictInt(0), parts.StrictInt(1)};
  });
}

/// The group grammar, with the names as they stand.
std::vector<FreeGiftRemoteData> ReadGroups(std::string_view text) {
  const Parts parts(text, ';', 3);
  const Parts clock(parts.Text(0), ':', 2);
  // The colon is required, but an unreadable hour or minute counts as 0: "x:30" is thirty minutes.
  // The hours have no upper limit here, so "25:00" is 25 hours.
  const TimeSpan period =
      std::chrono::hours(clock.Int(0).value_or(0)) + std::chrono::minutes(clock.Int(1).value_or(0));

  std::string list(parts.Text(2));
  // Brackets are dropped wherever they stand and do not form groups; the group size alone does
  // that.
  std::erase_if(list, [](char letter) { return letter == '[' || letter == ']'; });
  const std::vector<std::string> names = Split(list, '-');

  std::vector<FreeGiftRemoteData> groups;
  auto next = names.begin();
  // Takes the next `size` names and moves on, so `size` must not exceed the names that are left.
  // The group records the size it was dealt, which for the last one can be smaller than the
  // text's.
  const auto deal = [&](int size) {
    groups.push_back({period, size, {next, next + size}});
    next += size;
  };
  const int count = static_cast<int>(names.size());
  const int groupSize = parts.Int(1).value_or(0);
  // Three names with a size of 2 give one full group and a rest of 1, so groups of two and one. A
  // size that is 0 or unreadable gives no full group, and all names go into a single one; the test
  // also prevents a division by zero.
  const int fullGroups = groupSize == 0 ? 0 : count / groupSize;
  for (int i = 0; i < fullGroups; ++i) deal(groupSize);
  if (const int rest = count - fullGroups * groupSize; rest > 0) deal(rest);
  if (groups.empty()) throw FormatError("it has no group");
  return groups;
}

std::vector<AchievementRemoteData> ReadAchievementSets(std::string_view text) {
  std::vector<AchievementRemoteData> sets;
  for (const auto& group : ReadGroups(text)) {
    // The count is that of the group before unknown names are dropped, so it can be larger than
    // the number of achievements in the set.
    sets.push_back({group.timeInterval, group.giftCount});
    for (const std::string& name : group.giftNames) {
      // Unlike the other type readers here, this one leaves out the second argument, and a name
      // must match in its exact case.
      if (const auto type = BroventGames::EnumExt::TryParse<AchievementType>(name)) {
        sets.back().achievements.push_back(*type);
      }
    }
  }
  // One real achievement in any set is enough. The others may be empty or hold numbers that are no
  // member.
  if (std::ranges::none_of(sets, [](const auto& set) {
        return std::ranges::any_of(set.achievements, Names<AchievementType>);
      })) {
    throw FormatError("it names no achievement");
  }
  return sets;
}

}  // namespace

std::vector<int> ConvertNumberFunnel(std::string_view text, std::string_view builtIn) {
  return OrBuiltIn(text, builtIn, BroventGames::StringExt::GetRemoteLevelOrder);
}

std::vector<UIButtonActivationFunnel> EnumUtils::ConvertButtonsActivationFunnel(std::string_view text) {
  return NamingSome<UIButtonActivationFunnel>(
      text, ',', ConstantUtils::UI_BUTTONS_ACTIVATION_FUNNEL, "button",
      [](std::string_view entry) {
        const Parts parts(entry, '_');
        const auto type = parts.Type<UIButtonType>(0);
        // A button without a readable level gets 0: "Shop" reads like "Shop_0".
        return type ? std::optional(UIButtonActivationFunnel{*type, parts.Int(1).value_or(0)}) : std::nullopt;
      },
      [](const UIButtonActivationFunnel& entry) { return Names(entry.buttonType); });
}

std::vector<LevelDifficultyElement> EnumUtils::ConvertLevelDifficultyFunnel(std::string_view text) {
  // The test accepts every record, so only a list without a readable level is refused.
  return NamingSome<LevelDifficultyElement>(text, '_', ConstantUtils::LEVEL_DIFFICULTY_FUNNEL, "level",
                                            ReadDifficulty, [](const auto&) { return true; });
}

std::vector<IncrementButtonFunnel> EnumUtils::ConvertIncrementButtonsFunnel(std::string_view text) {
  // The tutorial begins with the Add Wagon button, and waits for it behind a dimmer.
  return NamingSome<IncrementButtonFunnel>(
      text, ',', ConstantUtils::INCREMENT_BTN_FUNNEL, "Add Wagon button",
      [](std::string_view entry) {
        const Parts parts(entry, '_');
        const auto type = parts.Type<IncrementButtonType>(0);
        const auto multiplier = parts.Multiplier(1);
        // The factor has no default, so an unreadable one drops the button. "AddWagon_x,Merge_2.5"
        // therefore loses its Add Wagon entry and gives the built-in list.
        return type && multiplier ? std::optional(IncrementButtonFunnel{*type, *multiplier}) : std::nullopt;
      },
      [](const IncrementButtonFunnel& entry) { return entry.buttonType == IncrementButtonType::AddWagon; });
}

StarInfoPanelRemoteData EnumUtils::ConvertStarInfoPanelRemoteData(std::string_view text) {
  return OrBuiltIn(text, ConstantUtils::STAR_INFO_PANEL_REMOTE_PRICE_DATA, ReadStarPrices);
}

std::vector<AchievementRemoteData> EnumUtils::ConvertTimeDependAchievementRemoteData(std::string_view text) {
  return OrBuiltIn(text, ConstantUtils::ACHIEVEMENT_FUNNEL, ReadAchievementSets);
}

std::vector<FreeGiftRemoteData> EnumUtils::ConvertFreeGiftRemoteData(std::string_view text) {
  return OrBuiltIn(text, ConstantUtils::FREE_RW_GIFT_FUNNEL, ReadGroups);
}

std::vector<DailyGiftRemoteItem> EnumUtils::ConvertDailyGiftRemoteKey(std::string_view text) {
  // The lambda gives a record for every entry, so nothing is skipped, and there is no built-in
  // list to fall back on at this point.
  return ReadEntries<DailyGiftRemoteItem>(
      text, ',', [](const std::string& entry) { return DailyGiftRemoteItem{entry}; });
}

std::vector<AddWagonRemoteFunnel> ConstantUtils::ConvertAddBallLevelFunnel(std::string_view text) {
  return OrBuiltIn(text, ADD_WAGON_LEVEL_FUNNEL, ReadWagonSteps);
}

std::vector<InventoryElementType> InventoryUtils::ConvertInventoryFunnel(std::string_view text) {
  return NamingSome<InventoryElementType>(
      text, ',', ConstantUtils::INVENTORY_FUNNEL, "card",
      [](std::string_view entry) {
        return BroventGames::EnumExt::TryParse<InventoryElementType>(entry, true);
      },
      Names<InventoryElementType>);
}

std::vector<OfferActivationFunnel> OfferPanelUtils::ConvertOfferActivatorFunnel(std::string_view text) {
  return NamingSome<OfferActivationFunnel>(
      text, ',', ConstantUtils::OFFER_ACTIVATION_FUNNEL, "offer",
      [](std::string_view entry) {
        const Parts parts(entry, '_');
        const auto type = parts.Type<OfferType>(1);
        // Just these two spellings are accepted; an entry that starts with "Rw" is skipped, even
        // if its offer exists.
        const bool rewarded = parts.Text(0) == "RW" || parts.Text(0) == "rw";
        return type && rewarded ? std::optional(OfferActivationFunnel{OfferPanelType::RWOfferPanel, *type})
                                : std::nullopt;
      },
      [](const OfferActivationFunnel& entry) { return Names(entry.offerType); });
}

std::vector<OfferRemoteData> OfferPanelUtils::ConvertToRemoteOfferData(std::string_view text) {
  return NamingSome<OfferRemoteData>(
      text, ',', ConstantUtils::RW_OFFER_DATA, "offer",
      [](std::string_view entry) -> std::optional<OfferRemoteData> {
        const Parts parts(entry, '_');
        const auto type = parts.Type<OfferType>(0);
        if (!type) return std::nullopt;
        // The text has the real multiplier before the shown one. "Income_45_1.5_2_1" gives 45
        // seconds, 1.5 real, 2 shown and a free first use; "Income" alone gives 20 seconds, 1, 1
        // and none free. Only the type can make an entry be skipped.
        return OfferRemoteData{.offerType = *type,
                               .offerCooldown = parts.Int(1).value_or(kDefaultOfferSeconds),
                               .offerMultiplierVisualValue = parts.Int(3).value_or(1),
                               .offerMultiplierRealValue = parts.Multiplier(2).value_or(1),
                               .hasFirstFree = parts.Int(4) == 1};
      },
      [](const OfferRemoteData& entry) { return Names(entry.offerType); });
}
