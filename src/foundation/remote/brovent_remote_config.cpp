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
    Initialize(platform::FromJson<RemoteParameters>(platform::Json::Parse(json)));
  } catch (const platform::JsonError& error) {
    engine::log::Error(fmt::format("The cached remote values are unusable: {}", error.what()));
  }
}

void BroventRemoteConfig::Initialize(const RemoteParameters& parameters) {
  variables.clear();
  for (const RemoteKey& entry : parameters.remoteParams) {
    if (!entry.key) {
      engine::log::Error("A remote value has no key; it and those after it are dropped");
      return;
    }
    variables[*entry.key] = entry.value;
  }
}

const std::string* BroventRemoteConfig::Find(std::string_view key) const {
  const auto found = variables.find(key);
  return found != variables.end() && found->second ? &*found->second : nullptr;
}

template <class T>
T BroventRemoteConfig::Parsed(std::string_view key, T def) const {
  const std::string* text = Find(key);
  return text ? platform::Culture::Invariant().TryParse<T>(*text).value_or(def) : def;
}

std::string BroventRemoteConfig::Get(std::string_view key, std::string_view def) const {
  const std::string* text = Find(key);
  return text ? *text : std::string(def);
}

int BroventRemoteConfig::GetInt(std::string_view key, int def) const { return Parsed(key, def); }
long long BroventRemoteConfig::GetLong(std::string_view key, long long def) const { return Parsed(key, def); }
bool BroventRemoteConfig::GetBool(std::string_view key, bool def) const { return Parsed(key, def); }
float BroventRemoteConfig::GetFloat(std::string_view key, float def) const { return Parsed(key, def); }
double BroventRemoteConfig::GetDouble(std::string_view key, double def) const { return Parsed(key, def); }

}  // namespace BroventGames
