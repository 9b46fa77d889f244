#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/resources.h"
#include "engine/ui/sprite.h"
#include "panels/settings/settings_panel_utils.h"

/// How a sliding toggle looks in one state.
struct SettingsToggleStateInfo {
  engine::Sprite toggleBGSprite;
  engine::Sprite handleSprite;
  float handleXPos = 0;  ///< Anchored.
};

struct SettingsButtonSpriteData {
  SettingsButtonType buttonType = SettingsButtonType::Sound;
  std::array<engine::Sprite, 2> sprites;  ///< Off, then on.
};

/// The sprites of the settings' switches.
class SettingsPanelDataScriptable final : public engine::Asset {
 public:
  std::array<SettingsToggleStateInfo, 2> settingsToggleStates;  ///< Off, then on.
  std::vector<SettingsButtonSpriteData> buttonIcons;

  const SettingsToggleStateInfo& GetSettingsToggleStateInfo(bool isActive) const {
    return settingsToggleStates[isActive ? 1 : 0];
  }

  /// Empty for a type without icons.
  engine::Sprite GetSettingsButtonSpriteData(SettingsButtonType type, bool isActive) const {
    const auto found = std::ranges::find(buttonIcons, type, &SettingsButtonSpriteData::buttonType);
    return found == buttonIcons.end() ? engine::Sprite() : found->sprites[isActive ? 1 : 0];
  }
};
