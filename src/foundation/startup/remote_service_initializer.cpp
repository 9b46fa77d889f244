/*
 * Chains the steps of the platform's remote configuration, each handing the next one over as its
 * callback: dependencies, defaults, fetch, activation. The outcome leaves through the two events,
 * so listeners have to be added before InitializeRemoteService is called.
 */
#include "foundation/startup/remote_service_initializer.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "platform/online/http_date.h"
#include "platform/services.h"

namespace BroventGames {

RemoteServiceInitializer& RemoteServiceInitializer::Instance() {
  return engine::Global<RemoteServiceInitializer>();
}

void RemoteServiceInitializer::InitializeRemoteService() {
  platform::Current().remoteConfig.CheckAndFixDependencies(
      {this, &RemoteServiceInitializer::OnDependenciesChecked});
}

void RemoteServiceInitializer::OnDependenciesChecked(platform::DependencyStatus status) {
  if (status == platform::DependencyStatus::Available) {
    app = &platform::Current();
    // Set only on this path; the later steps use it unchecked because they can only follow from
    // here.
    remoteConfig = app->remoteConfig;
    // The service gets no defaults of its own; RemoteManager supplies a built-in value for each
    // missing key.
    remoteConfig->SetDefaults({}, {this, &RemoteServiceInitializer::Fetch});
    return;
  }
  OnRemoteServiceInitializeFailed();
  engine::log::Error(
      fmt::format("The remote-configuration service cannot start: {}", engine::EnumName(status)));
}

void RemoteServiceInitializer::Fetch() {
  engine::log::Info("Fetching data...");
  remoteConfig->Fetch(std::chrono::seconds::zero(), {this, &RemoteServiceInitializer::OnFetched});
}

void RemoteServiceInitializer::OnFetched() {
  // The callback itself does not tell success from failure, so the status has to be asked for.
  if (remoteConfig->LastFetchStatus() == platform::FetchStatus::Success) {
    // Success is announced only after activation, when the fetched values can be read.
    remoteConfig->Activate({this, &RemoteServiceInitializer::OnActivated});
  } else {
    OnRemoteServiceInitializeFailed();
  }
}

void RemoteServiceInitializer::OnActivated() {
  engine::log::Info(fmt::format("Remote data loaded and ready (last fetch time {0}).",
                                platform::FormatHttpDate(remoteConfig->FetchTime())));
  OnRemoteServiceInitialized(*remoteConfig);
}

}  // namespace BroventGames
