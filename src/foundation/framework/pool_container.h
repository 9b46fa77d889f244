#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "engine/scene/object_template.h"
#include "foundation/framework/pool_type.h"

namespace BroventGames {

/// One row of the pool table.
struct Pool {
  PoolType type = PoolType::Default;
  engine::Template objectTemplate;
  int size = 0;  ///< Copies made when the scene loads. A pool that runs dry grows by one at a time.
};

/// The pool table, with at most one row for each type.
class PoolContainer final : public engine::Asset {
 public:
  static constexpr char kResourcePath[] = "PoolContainer";

  std::vector<Pool> pools;

  const std::vector<Pool>& Pools() const { return pools; }

  // How the table shows in an editor.

  /// The type's name and its number: "Rocket (10)".
  static std::string RowLabel(const Pool& row) {
    return fmt::format("{} ({})", engine::EnumName(row.type), static_cast<int>(row.type));
  }

  /// Red for a row without a template.
  static engine::Color RowTint(const Pool& row) { return row.objectTemplate ? engine::kWhite : kMissing; }

  /// Yellow while any row lacks a template.
  engine::Color TableTint() const {
    const bool complete =
        std::ranges::all_of(pools, [](const Pool& row) { return bool(row.objectTemplate); });
    return complete ? engine::kWhite : kIncomplete;
  }

 private:
  static constexpr engine::Color kMissing{1, 0, 0, 1};
  static constexpr engine::Color kIncomplete{1, 1, 0, 1};
};

}  // namespace BroventGames

using BroventGames::Pool;
using BroventGames::PoolContainer;
