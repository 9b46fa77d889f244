#pragma once

#include <string>
#include <string_view>

/// The record store's optional cipher: a shift of UTF-16 code units, then Base64. It deters the curious
/// and keeps no secret.
namespace BroventGames::DataManager {

/// The settings' pass phrase, whose code units add up to the shift.
const std::string& PASSWORD();

std::string Encrypt(std::string_view data);

/// Throws `FormatError` for a text that is not Base64.
std::string Decrypt(std::string_view data);

}  // namespace BroventGames::DataManager
