#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/ui/pausing_pop_up.h"
#include "panels/settings/settings_panel_utils.h"

namespace engine {
class Button;
}

/// Initialises the switches below `panel`, inactive ones included, which applies the stored settings in every
/// scene. Each style of settings does this when it starts.
void InitializeSettingsButtons(engine::Component& panel);

/// Initialises the switches below it when it starts.
class SettingsPanelBase : public engine::Component {
 public:
  /// Opens or closes the panel.
  virtual void ControlPanel(bool isActive) = 0;

 protected:
  void OnStart() override { InitializeSettingsButtons(*this); }
};

/// A strip of switches that a gear button slides in and out. Play goes on meanwhile.
class SmallSettingsPanel final : public SettingsPanelBase {
 public:
  engine::Ref<engine::SceneObject> panelGO;  ///< The strip that slides.
  engine::Ref<engine::Button> settingsPanelActivationButton;
  float moveYAmount = 0;  ///< The anchored y of the closed panel; the open one is at 0.

  void ControlPanel(bool isActive) override;
  void OnActivationButtonClicked() { ControlPanel(!currentStatus); }
  void OnPanelButtonClicked(SettingsButtonType type, bool isActive) {
    SettingsPanelUtils::Apply(type, isActive);
  }

 private:
  void OnStart() override;

  bool currentStatus = false;
};

/// A pop-up with a row for each switch. It pauses play.
class StandardSettingsPanel final : public PausingPopUp {
 public:
  StandardSettingsPanel();

  /// Opens or closes the panel.
  void ControlPanel(bool isActive) { ActivatePanel(isActive); }

 private:
  void OnStart() override { InitializeSettingsButtons(*this); }
};
