#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/record.h"

namespace BroventGames {

struct RemoteKey {
  PLATFORM_FIELDS((std::optional<std::string>, key), (std::optional<std::string>, value));
};

/// A fetched set of remote values, and the content of their cache file.
struct RemoteParameters {
  PLATFORM_FIELDS((std::string, tag, "NO_TAG"), (std::vector<RemoteKey>, remoteParams));
};

}  // namespace BroventGames

using BroventGames::RemoteKey;
using BroventGames::RemoteParameters;
