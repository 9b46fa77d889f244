#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/state/pause_hold.h"
#include "panels/settings/settings_panel_utils.h"

namespace engine {
class Button;
}

/// Initialises the switches below it when it starts, which applies the stored settings in every scene.
class SettingsPanelBase : public engine::Component {
 public:
  /// Opens or closes the panel.
  virtual void ControlPanel(bool isActive) = 0;

 protected:
  void OnStart() override;
};

/// A strip of switches that a gear button slides in and out. Play goes on meanwhile.
class SmallSettingsPanel final : public SettingsPanelBase {
 public:
  engine::Ref<engine::SceneObject> panelGO;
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
class StandardSettingsPanel final : public SettingsPanelBase {
 public:
  engine::Ref<engine::SceneObject> dimeBG;
  engine::Ref<engine::SceneObject> panelGO;

  void ControlPanel(bool isActive) override;

 private:
  void OnStart() override;

  engine::Vec3 panelDefaultScale{1};
  PauseHold hold;
};
