#include "foundation/ui/ui_panel_base.h"

#include "engine/tween/tween.h"
#include "foundation/ui/pop_in.h"

namespace BroventGames {
namespace {

constexpr float kPopInSeconds = 0.3f;

}  // namespace

void UIPanelBase::OnCreate() { defaultPanelScale = SizeForScreen(*panelGO); }

void UIPanelBase::ActivatePanel(bool active, engine::Action<> onComplete) {
  if (dimeBG) dimeBG->SetActive(active);
  panelGO->SetActive(active);
  if (active) return PopIn(*panelGO, defaultPanelScale, kPopInSeconds, std::move(onComplete));
  engine::tween::Kill(panelGO->HashCode());
  onComplete();
}

}  // namespace BroventGames
