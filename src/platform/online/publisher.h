#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "platform/online/analytics.h"

namespace platform {

class CallbackQueue;

ENGINE_ENUM(PublisherLevelType, (Regular, 0));

struct LevelNotice {
  PublisherLevelType levelType = PublisherLevelType::Regular;
  int level = 0;
  AnalyticsParameters extraData;
  std::string text;

  bool operator==(const LevelNotice&) const = default;
};

/// The publisher's service, which wants to hear of the player's progress.
class Publisher {
 public:
  virtual ~Publisher() = default;

  /// The listener is called once, when the service is ready after `Initialize`.
  virtual void AddReadyListener(engine::Action<> listener) = 0;
  virtual void Initialize() = 0;

  virtual void LevelStarted(const LevelNotice& notice) = 0;
  virtual void LevelCompleted(const LevelNotice& notice) = 0;
  virtual void LevelFailed(const LevelNotice& notice) = 0;
};

/// Ready at once; writes its notices into the analytics file.
std::unique_ptr<Publisher> MakeEmbeddedPublisher(const DataFolder& folder, CallbackQueue& callbacks);

}  // namespace platform
