#pragma once

#include "engine/core/delegate.h"
#include "platform/online/remote_config.h"

namespace platform {
class Services;
}

namespace BroventGames {

/// Starts the remote-configuration service and has it fetch and activate fresh values.
class RemoteServiceInitializer final : public engine::Tracked {
 public:
  engine::Action<const platform::RemoteConfig&> OnRemoteServiceInitialized;
  engine::Action<> OnRemoteServiceInitializeFailed;

  static RemoteServiceInitializer& Instance();

  /// Ends, some frames later, in exactly one of the two events.
  void InitializeRemoteService();

 private:
  void OnDependenciesChecked(platform::DependencyStatus status);
  void Fetch();
  void OnFetched();
  void OnActivated();

  platform::Services* app = nullptr;  ///< Set once the dependencies are available; it outlives the engine.
  engine::Ref<platform::RemoteConfig> remoteConfig;
};

}  // namespace BroventGames

using BroventGames::RemoteServiceInitializer;
