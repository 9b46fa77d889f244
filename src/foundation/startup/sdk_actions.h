#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "engine/core/global.h"

/// The small hub of the bootstrap scene.
struct SDKActions {
  engine::Action<> OnSDKLogoAnimationCompleted;
  engine::Action<> OnSDKNetworkConnectionFailed;
  engine::Action<> OnSDKNetworkConnectionSuccess;  ///< A retry has found the device online.
  engine::Action<const std::string&> SDKToastMessage;

  static SDKActions& Instance() { return engine::Global<SDKActions>(); }
};
