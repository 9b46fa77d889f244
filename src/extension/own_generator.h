#pragma once

#include "engine/core/global.h"
#include "engine/engine.h"

namespace BroventGames::detail {

/// A generator apart from the shared one, for `User` alone. The clock seeds it at its first use.
template <class User>
engine::RandomGenerator& OwnGenerator() {
  struct Generator : engine::RandomGenerator {
    Generator() : RandomGenerator(static_cast<std::uint64_t>(engine::UtcNow().time_since_epoch().count())) {}
  };
  return engine::Global<Generator>();
}

}  // namespace BroventGames::detail
