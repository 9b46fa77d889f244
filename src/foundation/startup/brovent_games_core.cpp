/*
 * Runs start-up as a chain of callbacks, from the connection check through the cached and the
 * fetched remote values to the publisher and the game scene. The logo plays alongside the fetch,
 * and AwaitLogo joins the two. A failed fetch does not stop the chain: it goes on with whatever
 * the cache supplied.
 */
#include "foundation/startup/brovent_games_core.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "foundation/analytics/fb_init.h"
#include "foundation/framework/kept_instance.h"
#include "foundation/network/network_connection.h"
#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/remote_parameters.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "foundation/startup/remote_service_initializer.h"
#include "foundation/startup/sdk_actions.h"
#include "platform/services.h"

namespace BroventGames {
namespace {

constexpr int kGameSceneIndex = 1;

}  // namespace

engine::Ref<BroventGamesCore> BroventGamesCore::Instance() { return StoredInstance<BroventGamesCore>(); }

void BroventGamesCore::OnCreate() {
  // A duplicate must stop here, before it subscribes to anything.
  if (!KeepFirstInstance(*this)) return;
  // Listens from the start, since the logo may end before the fetch does; AwaitLogo would
  // otherwise wait for an event that has passed.
  SDKActions::Instance().OnSDKLogoAnimationCompleted.Add(this, [this] { isLogoAnimated = true; });
}

void BroventGamesCore::OnStart() {
  NetworkConnection::CheckInternetConnection({this, &BroventGamesCore::OnConnectionChecked});
}

void BroventGamesCore::OnConnectionChecked(bool hasConnection) {
  if (hasConnection) {
    Initialize();
    return;
  }
  // Subscribed before the failure is announced, so that a retry which succeeds at once is still
  // heard.
  SDKActions::Instance().OnSDKNetworkConnectionSuccess.Add(this, &BroventGamesCore::Initialize);
  SDKActions::Instance().OnSDKNetworkConnectionFailed();
}

void BroventGamesCore::Initialize() {
  // Has to be read before a fetch saves the file, or a first launch would count as an old user
  // too.
  isOldUser = BroventSDKUtils::IsFileExists(REMOTE_CONFIG_FILE);
  if (const auto cached = isOldUser ? BroventSDKUtils::ReadFile(REMOTE_CONFIG_FILE) : std::nullopt) {
    // Loaded ahead of the fetch, so that the last saved values apply if it fails.
    BroventRemoteConfig::Instance().Initialize(*cached);
  }
  auto& service = RemoteServiceInitializer::Instance();
  service.OnRemoteServiceInitialized.Add(this, &BroventGamesCore::OnRemoteValuesFetched);
  service.OnRemoteServiceInitializeFailed.Add(this, &BroventGamesCore::AwaitLogo);
  service.InitializeRemoteService();
}

void BroventGamesCore::OnRemoteValuesFetched(const platform::RemoteConfig& config) {
  RemoteParameters parameters;
  for (const std::string& key : config.Keys()) parameters.remoteParams.push_back({key, config.Value(key)});
  BroventRemoteConfig::Instance().Initialize(parameters);
  // An empty fetch leaves the existing cache file in place.
  if (!parameters.remoteParams.empty()) {
    BroventSDKUtils::SaveFile(REMOTE_CONFIG_FILE,
                              platform::ToJson(parameters).Dump(platform::JsonLayout::Indented));
  }
  AwaitLogo();
}

void BroventGamesCore::AwaitLogo() {
  if (isLogoAnimated) {
    StartServices();
  } else {
    SDKActions::Instance().OnSDKLogoAnimationCompleted.Add(this, &BroventGamesCore::StartServices);
  }
}

void BroventGamesCore::StartServices() {
  // Drops the subscription made in AwaitLogo, so that a second end of the logo cannot start the
  // services again.
  SDKActions::Instance().OnSDKLogoAnimationCompleted.Remove(this, &BroventGamesCore::StartServices);
  FB_Init::Instance();
  platform::Publisher& publisher = *platform::Current().publisher;
  // The listener goes in before Initialize, so that an immediate answer is not missed.
  publisher.AddReadyListener({this, &BroventGamesCore::OnPublisherReady});
  publisher.Initialize();
}

void BroventGamesCore::OnPublisherReady() {
  platform::Permissions& permissions = *platform::Current().permissions;
  if (!permissions.IsGranted(platform::kNotificationPermission)) {
    // The answer is not looked at: the game scene loads whether or not the player agrees.
    permissions.Request(platform::kNotificationPermission);
  }
  engine::scenes::Load(kGameSceneIndex);
}

}  // namespace BroventGames
