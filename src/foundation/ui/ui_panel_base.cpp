/*
 * Measures the panel's full scale once at creation and reuses it for each opening, since a pop-in
 * changes the current scale.
 */
#include "foundation/ui/ui_panel_base.h"

#include "foundation/ui/pop_in.h"

namespace BroventGames {
namespace {

constexpr float kPopInSeconds = 0.3f;

}  // namespace

void UIPanelBase::OnCreate() { defaultPanelScale = SizeForScreen(*panelGO); }

void UIPanelBase::ActivatePanel(bool active, engine::Action<> onComplete) {
  ShowPopUp(active, dimeBG, *panelGO, defaultPanelScale, {kPopInSeconds}, std::move(onComplete));
}

}  // namespace BroventGames
