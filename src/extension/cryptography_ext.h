#pragma once

#include <string>
#include <string_view>

/// Keeps a text from being read at a glance; it is no protection against an attacker. Texts are encoded as
/// little-endian UTF-16, and results are Base64.
namespace BroventGames::CryptographyExt {

/// The setting `cipherKey` of this launch.
std::string_view ConfiguredKey();

/// DES in CBC mode with PKCS#7 padding; the key is the initialisation vector too. Throws `ArgumentError` for
/// a key that is not eight bytes long.
std::string Crypt(std::string_view text, std::string_view key = ConfiguredKey());

/// Throws `FormatError` for a text that `Crypt` cannot have made with that key.
std::string Decrypt(std::string_view text, std::string_view key = ConfiguredKey());

std::string CryptBase64(std::string_view text);

/// Throws `FormatError` for a text that is not Base64.
std::string DeryptBase64(std::string_view text);

}  // namespace BroventGames::CryptographyExt
