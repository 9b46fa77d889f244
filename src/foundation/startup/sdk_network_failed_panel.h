#pragma once

#include "foundation/network/connection_panel.h"

/// Holds start-up until a retry finds the device online.
class SDKNetworkFailedPanel final : public ConnectionPanel {
 private:
  void OnCreate() override;
  void OnConnectionRestored() override;
  void ShowToast(const std::string& message) override;
};
