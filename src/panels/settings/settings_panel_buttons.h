#pragma once

#include <memory>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "panels/settings/settings_panel_utils.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class SettingsElementStateControlButton;
class SettingsPanelDataScriptable;

/// One stored switch, flipped by the button on or below its object.
class SettingsPanelButtonBase : public engine::Component {
 public:
  std::shared_ptr<const SettingsPanelDataScriptable> dataScriptable;
  SettingsButtonType buttonType = SettingsButtonType::Sound;
  engine::Ref<engine::Image> buttonIconImage;

  /// Reports the state when the button is initialised and after every press.
  engine::Action<SettingsButtonType, bool> ButtonClickAction;

  /// Its panel calls this once, whether or not the button is active.
  virtual void InitializeButton();
  virtual void OnButtonClicked();

  /// Stores, shows and reports the state.
  virtual void SetButtonStatus(bool active);

 private:
  bool isActive = true;
};

/// A switch with its name and a toggle.
class StandardSettingsPanelButton final : public SettingsPanelButtonBase {
 public:
  engine::Ref<engine::Text> buttonDescriptionText;
  engine::Ref<SettingsElementStateControlButton> buttonElementStateController;

  void InitializeButton() override;
  void SetButtonStatus(bool active) override;
};
