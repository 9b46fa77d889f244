#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"

namespace platform {

class Network;
struct Settings;

/// Keys with their texts, in the source's order.
using RemoteTable = std::vector<std::pair<std::string, std::string>>;

ENGINE_ENUM(DependencyStatus, (Available, 0), (Unavailable, 1));

/// Where the remote configuration comes from.
class RemoteBackend {
 public:
  /// Gets nothing after a failure.
  using Callback = engine::Action<const std::optional<RemoteTable>&>;

  virtual ~RemoteBackend() = default;

  virtual DependencyStatus CheckDependencies() { return DependencyStatus::Available; }

  /// May answer inside the call.
  virtual void Download(Callback done) = 0;
};

/// Always gives the same keys. The embedded default is one with none.
class FixedRemoteBackend final : public RemoteBackend {
 public:
  explicit FixedRemoteBackend(RemoteTable table = {}) : table(std::move(table)) {}

  void Download(Callback done) override { done(table); }

 private:
  RemoteTable table;
};

/// The file or the server that the settings name, or else the embedded default.
std::unique_ptr<RemoteBackend> MakeRemoteBackend(const Settings& settings, Network& network);

}  // namespace platform
