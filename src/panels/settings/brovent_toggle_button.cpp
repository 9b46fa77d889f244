/*
 * Applies a state by swapping both sprites at once and sliding the handle to that state's x
 * position in real time, so it also moves while the game is paused.
 */
#include "panels/settings/brovent_toggle_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "panels/settings/settings_panel_data_scriptable.h"

namespace {

constexpr float kSlideSeconds = 0.15f;

}  // namespace

void BroventToggleButton::ChangeToggleState(bool isActive) {
  const SettingsToggleStateInfo& state = dataScriptable->GetSettingsToggleStateInfo(isActive);
  toggleBGImage->overrideSprite = state.toggleBGSprite;
  toggleHandleImage->overrideSprite = state.handleSprite;
  // Without this, a quick second change would leave two slides pulling the handle towards
  // different ends.
  engine::tween::Kill(toggleHandleImage->HashCode());
  engine::tween::AnchoredMoveX(toggleHandleRectTR, state.handleXPos, kSlideSeconds)
      .Ease(engine::Ease::InOutSine)
      .RealTime()
      .Id(toggleHandleImage->HashCode());
}
