#pragma once

#include <string>

#include "platform/data/record.h"

namespace BroventGames {

/// The least that a record needs for every operation of `DataManager`.
struct ExampleJSONData {
  PLATFORM_FIELDS((std::string, itemName));

  /// 1 for the same record, as the store expects.
  int CompareTo(const ExampleJSONData& other) const { return itemName == other.itemName ? 1 : 0; }
};

}  // namespace BroventGames

using BroventGames::ExampleJSONData;
