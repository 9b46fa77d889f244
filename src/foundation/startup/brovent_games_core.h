#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace platform {
class RemoteConfig;
}

namespace BroventGames {

/// Drives start-up: the connectivity gate, the remote values, the end of the logo, analytics and the
/// publisher, and last the game scene. It outlives the bootstrap scene, and a second one removes itself.
class BroventGamesCore final : public engine::Component {
 public:
  /// The cache of the last fetched remote values.
  static constexpr std::string_view REMOTE_CONFIG_FILE = "REMOTE_CONFIG_DATA";

  static engine::Ref<BroventGamesCore> Instance();

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnConnectionChecked(bool hasConnection);
  void Initialize();
  void OnRemoteValuesFetched(const platform::RemoteConfig& config);
  void AwaitLogo();
  void StartServices();
  void OnPublisherReady();

  bool isOldUser = false;  ///< The cache was there at the start.
  bool isLogoAnimated = false;
};

}  // namespace BroventGames

using BroventGames::BroventGamesCore;
