#pragma once

#include <filesystem>
#include <memory>

#include "platform/ads/ad_mediation.h"
#include "platform/callback_queue.h"
#include "platform/data/data_folder.h"
#include "platform/data/preferences.h"
#include "platform/data/saving.h"
#include "platform/haptics.h"
#include "platform/online/analytics.h"
#include "platform/online/network.h"
#include "platform/online/publisher.h"
#include "platform/online/remote_config.h"
#include "platform/online/store_review.h"
#include "platform/permissions.h"
#include "platform/settings.h"

namespace platform {

/// The device's and the online services of one launch; there is one at a time, and it outlives the engine.
/// Before the first frame any of them may be replaced, as may `network.web` and `remoteConfig.backend`.
class Services {
 public:
  const Settings settings;
  const DataFolder files;
  Preferences preferences;
  Saving saving;
  CallbackQueue callbacks;
  Network network;
  RemoteConfig remoteConfig;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Publisher> publisher;
  std::unique_ptr<AdMediation> adMediation;
  std::unique_ptr<StoreReview> storeReview;
  std::unique_ptr<Permissions> permissions;
  std::unique_ptr<Haptics> haptics;

  /// Throws `LaunchError` when the data folder cannot be used.
  Services(std::filesystem::path dataFolder, Settings settings);
  ~Services();

  /// Delivers the answers that are due. No service calls back at any other time.
  void Poll();

  /// Stores the frame's changes, or keeps them for a later attempt.
  void Commit();
};

/// Throws when there are none.
Services& Current();

}  // namespace platform
