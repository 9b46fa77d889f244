#include "foundation/ui/pausing_pop_up.h"

#include "foundation/ui/pop_in.h"

PausingPopUp::PausingPopUp(float popInSeconds, PauseHold::Scope holds)
    : popInSeconds(popInSeconds), hold(holds) {}

void PausingPopUp::OnCreate() {
  if (panelGO) UIPanelBase::OnCreate();
}

void PausingPopUp::ActivatePanel(bool active, engine::Action<> onComplete) {
  hold.Set(active);
  ShowPopUp(active, dimeBG, *panelGO, defaultPanelScale, popInSeconds, std::move(onComplete));
}
