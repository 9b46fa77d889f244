/*
 * Readies the switches below a settings panel and slides the small panel's strip between its open
 * and closed heights.
 */
#include "panels/settings/settings_panels.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "panels/settings/settings_panel_buttons.h"

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPopInSeconds = 0.4f;

}  // namespace

void InitializeSettingsButtons(engine::Component& panel) {
  const auto panelButtons =
      panel.Object().GetComponentsInChildren<SettingsPanelButtonBase>(engine::Inactive::Include);
  for (const auto& button : panelButtons) button->InitializeButton();
}

void SmallSettingsPanel::OnStart() {
  SettingsPanelBase::OnStart();
  settingsPanelActivationButton->clicked.Add(this, &SmallSettingsPanel::OnActivationButtonClicked);
}

void SmallSettingsPanel::ControlPanel(bool isActive) {
  // Set at once, not when the slide ends, so a press in mid-slide turns the strip back.
  currentStatus = isActive;
  engine::RectTransform& panelRectTR = panelGO->RectTransform();
  // Ends a slide still running under this id, or two tweens would pull at the same y.
  engine::tween::Kill(panelRectTR.HashCode());
  engine::tween::AnchoredMoveY(panelRectTR, isActive ? 0 : moveYAmount, kSlideSeconds)
      .Ease(engine::Ease::OutSine)
      .RealTime()
      .Id(panelRectTR.HashCode());
}

StandardSettingsPanel::StandardSettingsPanel() : PausingPopUp({kPopInSeconds}) {}
