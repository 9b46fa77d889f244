/*
 * Turns text into Base64 and back, either directly or through nettle's DES in CBC mode. Both
 * routes share the same byte form, and encryption sits between that form and Base64, so each
 * decoding function undoes its counterpart's steps in reverse order. Every call builds its own
 * Cipher, because processing a message changes the cipher's state.
 */
#include "extension/cryptography_ext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <nettle/cbc.h>
#include <nettle/des.h>

#include "extension/errors.h"
#include "extension/utf16.h"
#include "platform/base64.h"
#include "platform/services.h"

namespace BroventGames::CryptographyExt {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(std::string_view text) {
  Bytes bytes;
  for (const char16_t unit : ToUtf16(text)) {
    // The cast keeps the low eight bits, so U+0041 becomes the bytes 41 00.
    bytes.push_back(static_cast<std::uint8_t>(unit));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

std::string FromBytes(const Bytes& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    // A last byte without a partner becomes the replacement character instead of being read past
    // the end.
    units += i + 1 < bytes.size() ? static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8) : u'\uFFFD';
  }
  return ToUtf8(units);
}

std::string ToBase64(const Bytes& bytes) {
  return platform::EncodeBase64(std::string(bytes.begin(), bytes.end()));
}

Bytes FromBase64(std::string_view text) {
  const std::string bytes = platform::DecodeBase64(text);
  return {bytes.begin(), bytes.end()};
}

/// Good for one message of whole blocks.
class Cipher {
 public:
  explicit Cipher(std::string_view key) {
    // Checked before the copy, which would otherwise overrun or only partly fill the eight-byte
    // chain.
    if (key.size() != DES_KEY_SIZE) throw ArgumentError("The cipher's key must be eight bytes long");
    // The chain starts as the key and is then overwritten with ciphertext by nettle, which is why
    // an instance serves one message only.
    std::ranges::copy(key, chain.begin());
    des_set_key(&schedule, chain.data());
  }

  void Encrypt(Bytes& bytes) {
    cbc_encrypt(&schedule, Blocks<des_encrypt>, DES_BLOCK_SIZE, chain.data(), bytes.size(), bytes.data(),
                bytes.data());
  }

  void Decrypt(Bytes& bytes) {
    cbc_decrypt(&schedule, Blocks<des_decrypt>, DES_BLOCK_SIZE, chain.data(), bytes.size(), bytes.data(),
                bytes.data());
  }

 private:
  // Adapts the typed DES functions to the untyped context pointer that nettle's CBC routines pass.
  template <auto kTransform>
  static void Blocks(const void* schedule, std::size_t length, std::uint8_t* to, const std::uint8_t* from) {
    kTransform(static_cast<const des_ctx*>(schedule), length, to, from);
  }

  des_ctx schedule;
  std::array<std::uint8_t, DES_BLOCK_SIZE> chain;
};

void RemovePadding(Bytes& bytes) {
  const int padding = bytes.back();
  // The range is tested first, so the count stays within the last block. An ending of 03 03 03
  // loses three bytes; the caller must pass a non-empty buffer.
  if (padding < 1 || padding > DES_BLOCK_SIZE ||
      std::count(bytes.end() - padding, bytes.end(), padding) != padding) {
    throw FormatError("The text does not decrypt with this key");
  }
  bytes.erase(bytes.end() - padding, bytes.end());
}

}  // namespace

std::string_view ConfiguredKey() { return platform::Current().settings.cipherKey; }

std::string Crypt(std::string_view text, std::string_view key) {
  Bytes bytes = ToBytes(text);
  // Always 1 to 8: four bytes of text get four bytes of 04, while eight get a whole extra block of
  // 08. Even an empty text therefore yields one block.
  const std::size_t padding = DES_BLOCK_SIZE - bytes.size() % DES_BLOCK_SIZE;
  bytes.insert(bytes.end(), padding, static_cast<std::uint8_t>(padding));
  Cipher(key).Encrypt(bytes);
  return ToBase64(bytes);
}

std::string Decrypt(std::string_view text, std::string_view key) {
  Bytes bytes = FromBase64(text);
  // Guarantees the whole blocks that the cipher needs and the last byte that RemovePadding reads.
  if (bytes.empty() || bytes.size() % DES_BLOCK_SIZE != 0)
    throw FormatError("The text is not of whole blocks");
  Cipher(key).Decrypt(bytes);
  RemovePadding(bytes);
  return FromBytes(bytes);
}

std::string CryptBase64(std::string_view text) { return ToBase64(ToBytes(text)); }
std::string DeryptBase64(std::string_view text) { return FromBytes(FromBase64(text)); }

}  // namespace BroventGames::CryptographyExt
