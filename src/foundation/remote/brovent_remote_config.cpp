/*
 * Holds the remote values as text and converts them when they are asked for. Both ways of filling
 * the map end in the overload that takes parameters, and the getters all go through `Find`. Until
 * the map is filled, each getter gives the caller's default.
 */
#include "foundation/remote/brovent_remote_config.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/remote/remote_parameters.h"
#include "platform/culture.h"

namespace BroventGames {

BroventRemoteConfig& BroventRemoteConfig::Instance() { return engine::Global<BroventRemoteConfig>(); }

void BroventRemoteConfig::Initialize(std::string_view json) {
  try {
    // Parsing is complete before the other overload clears the map, so an unusable cache leaves
    // the earlier values in place.
    Initialize(platform::FromJson<RemoteParameters>(platform::Json::Parse(json)));
  } catch (const platform::JsonError& error) {
    engine::log::Error(fmt::format("The cached remote values are unusable: {}", error.what()));
  }
}

void BroventRemoteConfig::Initialize(const RemoteParameters& parameters) {
  // Keys that the new set lacks must fall back to the defaults, not to older values.
  variables.clear();
  for (const RemoteKey& entry : parameters.remoteParams) {
    if (!entry.key) {
      engine::log::Error("A remote value has no key; it and those after it are dropped");
      return;
    }
    // Assignment lets a later entry win even when it has no value: "5" followed by null for one
    // key reads as missing.
    variables[*entry.key] = entry.value;
  }
}

const std::string* BroventRemoteConfig::Find(std::string_view key) const {
  const auto found = variables.find(key);
  // The pointer leads into the map and must not be kept across another `Initialize`.
  return found != variables.end() && found->second ? &*found->second : nullptr;
}

template <class T>
std::optional<T> BroventRemoteConfig::TryGet(std::string_view key) const {
  const std::string* text = Find(key);
  return text ? platform::Culture::Invariant().TryParse<T>(*text) : std::nullopt;
}

// The template's body is in this source file, so each type that callers elsewhere use needs its
// own line here.
template std::optional<int> BroventRemoteConfig::TryGet(std::string_view) const;
template std::optional<long long> BroventRemoteConfig::TryGet(std::string_view) const;
template std::optional<bool> BroventRemoteConfig::TryGet(std::string_view) const;
template std::optional<float> BroventRemoteConfig::TryGet(std::string_view) const;
template std::optional<double> BroventRemoteConfig::TryGet(std::string_view) const;

std::string BroventRemoteConfig::Get(std::string_view key, std::string_view def) const {
  const std::string* text = Find(key);
  // An empty text that is stored is returned as it is; the default stands in only for a missing
  // one.
  return text ? *text : std::string(def);
}

int BroventRemoteConfig::GetInt(std::string_view key, int def) const {
  return TryGet<int>(key).value_or(def);
}
long long BroventRemoteConfig::GetLong(std::string_view key, long long def) const {
  return TryGet<long long>(key).value_or(def);
}
bool BroventRemoteConfig::GetBool(std::string_view key, bool def) const {
  return TryGet<bool>(key).value_or(def);
}
float BroventRemoteConfig::GetFloat(std::string_view key, float def) const {
  return TryGet<float>(key).value_or(def);
}
double BroventRemoteConfig::GetDouble(std::string_view key, double def) const {
  return TryGet<double>(key).value_or(def);
}

}  // namespace BroventGames
