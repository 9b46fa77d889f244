#pragma once

#include "engine/scene/component.h"
#include "foundation/startup/sdk_actions.h"

/// Tells start-up that the logo has had its time.
class SDKLogoAnimationEventHandler final : public engine::Component {
 public:
  /// The logo's animation calls this at its end.
  void OnLogoAnimationCompleted() { SDKActions::Instance().OnSDKLogoAnimationCompleted(); }
};
