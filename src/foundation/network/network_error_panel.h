#pragma once

#include "foundation/network/connection_panel.h"

/// Opens when the connection is lost during play, and keeps play still until a retry succeeds.
class NetworkErrorPanel final : public ConnectionPanel {
 public:
  /// On closing, the time scale is what the open pause requests say.
  void ControlPanel(bool active);

 private:
  void OnCreate() override;
  void OnConnectionRestored() override;
  void ShowToast(const std::string& message) override;

  engine::Vec3 panelDefaultScale;
};
