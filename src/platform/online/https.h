#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/online/web.h"

namespace platform {

/// HTTPS and nothing else, with the server's certificate and name checked. It costs nothing until the first
/// request. `caFile`, unless empty, holds roots to trust beside the system's.
std::unique_ptr<Web> MakeHttps(std::string caFile,
                               std::chrono::milliseconds timeOut = std::chrono::seconds(10));

}  // namespace platform
