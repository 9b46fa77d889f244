#include "foundation/network/network_error_panel.h"

#include "engine/tween/tween.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/time_scale_controller.h"
#include "foundation/ui/pop_in.h"

namespace {

constexpr float kPopInSeconds = 0.4f;

}  // namespace

void NetworkErrorPanel::OnCreate() {
  panelDefaultScale = panelGO->Transform().LocalScale();
  ConnectionPanel::OnCreate();
  ActionManager::OnInternetConnectionFailed.Add(this, [this] { ControlPanel(true); });
}

void NetworkErrorPanel::ControlPanel(bool active) {
  SetShown(active);
  if (active) {
    TimeScaleController::Freeze(*this);
    PopIn(*panelGO, panelDefaultScale, kPopInSeconds);
  } else {
    engine::tween::Kill(panelGO->HashCode());
    TimeScaleController::Unfreeze();
  }
}

void NetworkErrorPanel::OnConnectionRestored() {
  ControlPanel(false);
  ActionManager::OnInternetConnectionSuccess();
}

void NetworkErrorPanel::ShowToast(const std::string& message) { ActionManager::ShowToastMessage(message); }
