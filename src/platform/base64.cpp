/*
 * Converts between bytes and Base64 with Nettle, which writes into strings sized beforehand.
 */
#include "platform/base64.h"

#include <cstdint>

#include <nettle/base64.h>

#include "platform/text_errors.h"

namespace platform {

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, so 4 bytes give 8 characters.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  return text;
}

std::string DecodeBase64(std::string_view text) {
  // An upper bound, cut to the real size at the end.
  std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t size = 0;
  base64_decode_ctx decoder;
  base64_decode_init(&decoder);
  auto* target = reinterpret_cast<std::uint8_t*>(bytes.data());
  // The final check fails for a text that ends inside a group.
  if (!base64_decode_update(&decoder, &size, target, text.size(), text.data()) ||
      !base64_decode_final(&decoder)) {
    throw FormatError("The text is not Base64");
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
