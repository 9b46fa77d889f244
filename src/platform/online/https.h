#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/online/web.h"

namespace platform {

/// What keeps `url` from being asked, such as "has no host, such as example.com"; nothing for an address
/// that this can ask.
std::optional<std::string> WhyNotAnHttpsAddress(std::string_view url);

/// HTTPS and nothing else, with the server's certificate and name checked. It costs nothing until the first
/// request. `caFile`, unless empty, holds roots to trust beside the system's.
std::unique_ptr<Web> MakeHttps(std::string caFile,
                               std::chrono::milliseconds timeOut = std::chrono::seconds(10));

}  // namespace platform
