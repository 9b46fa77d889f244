#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace BroventGames {

struct RemoteParameters;

/// The remote values of this launch, by key. Every getter gives `def` when the key or its value is missing
/// or the text does not parse; numbers are read in the invariant culture.
class BroventRemoteConfig {
 public:
  static BroventRemoteConfig& Instance();

  /// From the cache file's text. One that does not parse is logged and changes nothing.
  void Initialize(std::string_view json);

  /// Replaces all values; of two with one key the later wins. An entry without a key is logged and ends it.
  void Initialize(const RemoteParameters& parameters);

  std::string Get(std::string_view key, std::string_view def) const;
  int GetInt(std::string_view key, int def) const;
  long long GetLong(std::string_view key, long long def) const;
  bool GetBool(std::string_view key, bool def) const;
  float GetFloat(std::string_view key, float def) const;
  double GetDouble(std::string_view key, double def) const;

  /// The stored text, or null when the key or its value is missing.
  const std::string* Find(std::string_view key) const;

  /// The stored text read as an int, long long, bool, float or double; empty when it is missing or does
  /// not parse.
  template <class T>
  std::optional<T> TryGet(std::string_view key) const;

 private:
  std::map<std::string, std::optional<std::string>, std::less<>> variables;
};

}  // namespace BroventGames

using BroventGames::BroventRemoteConfig;
