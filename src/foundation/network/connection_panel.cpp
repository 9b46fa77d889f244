#include "foundation/network/connection_panel.h"

#include "foundation/network/network_connection.h"
#include "foundation/state/constant_utils.h"

void ConnectionPanel::OnCreate() { retryConnectionButton->clicked.Add(this, &ConnectionPanel::Retry); }

void ConnectionPanel::SetShown(bool shown) {
  dimeBG->SetActive(shown);
  panelGO->SetActive(shown);
}

void ConnectionPanel::Retry() {
  retryConnectionButton->interactable = false;
  NetworkConnection::CheckInternetConnection({this, &ConnectionPanel::OnRetryAnswered});
}

void ConnectionPanel::OnRetryAnswered(bool hasConnection) {
  if (hasConnection) {
    OnConnectionRestored();
  } else {
    ShowToast(std::string(ConstantUtils::INTERNET_CONNECTION_FAILED));
  }
  retryConnectionButton->interactable = true;
}
