#include "foundation/persistence/record_cipher.h"

#include <cstdint>

#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "extension/string_ext.h"
#include "platform/base64.h"
#include "platform/services.h"

// A shift can land on half a surrogate pair, which strict UTF-8 would replace and so lose. Here such a
// half travels as the three bytes of its own number; all other text is ordinary UTF-8.
namespace BroventGames::DataManager {
namespace {

/// Takes a lone surrogate's three bytes off the front, when they are there.
std::optional<char16_t> TakeSurrogate(const std::uint8_t* bytes, std::size_t& at, std::size_t size) {
  if (size - at < 3 || bytes[at] != 0xED || (bytes[at + 1] & 0xE0) != 0xA0 || !U8_IS_TRAIL(bytes[at + 2])) {
    return std::nullopt;
  }
  at += 3;
  return 0xD000 | (bytes[at - 2] & 0x3F) << 6 | (bytes[at - 1] & 0x3F);
}

std::u16string ToUnits(std::string_view text) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  std::u16string units;
  for (std::size_t at = 0; at < text.size();) {
    if (const auto surrogate = TakeSurrogate(bytes, at, text.size())) {
      units += *surrogate;
      continue;
    }
    UChar32 point = 0;
    U8_NEXT_OR_FFFD(bytes, at, text.size(), point);
    char16_t encoded[U16_MAX_LENGTH];
    std::size_t length = 0;
    U16_APPEND_UNSAFE(encoded, length, point);
    units.append(encoded, length);
  }
  return units;
}

std::string ToBytes(std::u16string_view units) {
  std::string bytes;
  for (std::size_t at = 0; at < units.size();) {
    UChar32 point = 0;
    U16_NEXT(units, at, units.size(), point);
    char encoded[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(encoded, length, point);
    bytes.append(encoded, length);
  }
  return bytes;
}

std::string Shifted(std::string_view text, int direction) {
  const auto shift = static_cast<char16_t>(StringExt::GetASCIIValue(PASSWORD()));
  std::u16string units = ToUnits(text);
  for (char16_t& unit : units) unit = static_cast<char16_t>(unit + direction * shift);
  return ToBytes(units);
}

}  // namespace

const std::string& PASSWORD() { return platform::Current().settings.recordPassphrase; }

std::string Encrypt(std::string_view data) { return platform::EncodeBase64(Shifted(data, 1)); }

std::string Decrypt(std::string_view data) { return Shifted(platform::DecodeBase64(data), -1); }

}  // namespace BroventGames::DataManager
