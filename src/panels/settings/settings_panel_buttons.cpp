/*
 * Keeps a settings button, its stored value and its look in step by sending them all through
 * `SetButtonStatus`. `InitializeButton` feeds it the stored value and a press feeds it the
 * opposite of the current one, so `InitializeButton` has to run first.
 */
#include "panels/settings/settings_panel_buttons.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "panels/settings/brovent_toggle_button.h"
#include "panels/settings/settings_panel_data_scriptable.h"

void SettingsPanelButtonBase::InitializeButton() {
  const auto myButton = Object().GetComponentInChildren<engine::Button>(engine::Inactive::Include);
  myButton->clicked.Add(this, &SettingsPanelButtonBase::OnButtonClicked);
  SetButtonStatus(SettingsPanelUtils::GetSettingsButtonStatus(buttonType));
}

void SettingsPanelButtonBase::OnButtonClicked() { SetButtonStatus(!isActive); }

// Initialization takes this path as well, so the stored value is written back and
// `ButtonClickAction` runs once without a press. That action has to tolerate being given the state
// already in force.
void SettingsPanelButtonBase::SetButtonStatus(bool active) {
  isActive = active;
  SettingsPanelUtils::SetSettingsButtonStatus(buttonType, active);
  buttonIconImage->overrideSprite = dataScriptable->GetSettingsButtonSpriteData(buttonType, active);
  ButtonClickAction(buttonType, active);
}

void StandardSettingsPanelButton::InitializeButton() {
  SettingsPanelButtonBase::InitializeButton();
  buttonDescriptionText->text = BroventSDKUtils::ToDescription(buttonType);
}

void StandardSettingsPanelButton::SetButtonStatus(bool active) {
  SettingsPanelButtonBase::SetButtonStatus(active);
  buttonElementStateController->SetStatus(active);
}
