/*
 * Passes each change to the hold before `ShowPopUp`, so on closing `onComplete` runs after the
 * hold was set to false.
 */
#include "foundation/ui/pausing_pop_up.h"

PausingPopUp::PausingPopUp(PopInStyle popIn, PauseHold::Scope holds) : popIn(popIn), hold(holds) {}

void PausingPopUp::OnCreate() {
  if (panelGO) UIPanelBase::OnCreate();
}

void PausingPopUp::ActivatePanel(bool active, engine::Action<> onComplete) {
  hold.Set(active);
  ShowPopUp(active, dimeBG, *panelGO, defaultPanelScale, popIn, std::move(onComplete));
}
