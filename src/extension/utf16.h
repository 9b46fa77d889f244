#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 in memory, but the text helpers count UTF-16 code units. Whatever is malformed on either
/// side, such as half of a surrogate pair, becomes U+FFFD.
namespace BroventGames {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

}  // namespace BroventGames
