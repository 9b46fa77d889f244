#pragma once

#include <vector>

#include "engine/core/resources.h"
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
};

}  // namespace BroventGames

using BroventGames::Pool;
using BroventGames::PoolContainer;
