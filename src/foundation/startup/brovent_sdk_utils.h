#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"
#include "extension/enum_ext.h"

/// The start-up layer's helpers. File names are those within the data folder; failures are logged.
namespace BroventGames::BroventSDKUtils {

bool IsFileExists(std::string_view filename);
std::optional<std::string> ReadFile(std::string_view filename);

/// A failure leaves the old file.
void SaveFile(std::string_view filename, std::string_view text);

/// The member's description, or its name when it has none.
template <engine::DescribedEnum E>
std::string ToDescription(E value) {
  return EnumExt::ToDescription(value);
}

/// This layer's chatter, which is shown nowhere.
inline void LogMessage(std::string_view /*message*/) {}

}  // namespace BroventGames::BroventSDKUtils

namespace BroventSDKUtils = BroventGames::BroventSDKUtils;
