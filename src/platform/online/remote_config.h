#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/remote_backend.h"

namespace platform {

class CallbackQueue;

enum class FetchStatus { NotFetched, Success, Failure };

/// The remote-configuration service. Fetched values count only once they are activated.
class RemoteConfig final : public engine::Tracked {
 public:
  std::unique_ptr<RemoteBackend> backend;

  RemoteConfig(std::unique_ptr<RemoteBackend> backend, CallbackQueue& callbacks)
      : backend(std::move(backend)), callbacks(callbacks) {}

  void CheckAndFixDependencies(engine::Action<DependencyStatus> done);

  /// The values of keys that the active set lacks.
  void SetDefaults(RemoteTable table, engine::Action<> done);

  /// Asks the backend, unless the last successful fetch is younger than `maximumAge`.
  void Fetch(std::chrono::seconds maximumAge, engine::Action<> done);
  FetchStatus LastFetchStatus() const { return lastFetchStatus; }

  /// When the last successful fetch ended.
  std::chrono::sys_seconds FetchTime() const { return fetchTime; }

  void Activate(engine::Action<> done);

  /// The active keys in the backend's order, then those that have only a default.
  std::vector<std::string> Keys() const;

  /// Empty for an unknown key.
  std::string Value(std::string_view key) const;

 private:
  CallbackQueue& callbacks;
  RemoteTable defaults;
  RemoteTable fetched;
  RemoteTable active;
  FetchStatus lastFetchStatus = FetchStatus::NotFetched;
  std::chrono::sys_seconds fetchTime;
};

}  // namespace platform
