/*
 * Ties the connection panel to the start-up hub: a failed connection shows it, and a restored one
 * hides it before the hub announces the success.
 */
#include "foundation/startup/sdk_network_failed_panel.h"

#include "foundation/startup/sdk_actions.h"

void SDKNetworkFailedPanel::OnCreate() {
  ConnectionPanel::OnCreate();
  SDKActions::Instance().OnSDKNetworkConnectionFailed.Add(this, [this] { SetShown(true); });
}

void SDKNetworkFailedPanel::OnConnectionRestored() {
  SetShown(false);
  SDKActions::Instance().OnSDKNetworkConnectionSuccess();
}

void SDKNetworkFailedPanel::ShowToast(const std::string& message) {
  SDKActions::Instance().SDKToastMessage(message);
}
