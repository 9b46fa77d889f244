#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Standard Base64, padded.
std::string EncodeBase64(std::string_view bytes);

/// White space is skipped. Throws `FormatError`.
std::string DecodeBase64(std::string_view text);

}  // namespace platform
