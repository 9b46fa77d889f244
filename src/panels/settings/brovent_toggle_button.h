/*
 * Separates showing a setting's state from changing it: `SetStatus` is the one entry point, and
 * the sliding version forwards it to `ChangeToggleState`.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Image;
}

class SettingsPanelDataScriptable;

/// Shows whether a setting is on.
class SettingsElementStateControlButton : public engine::Component {
 public:
  virtual void SetStatus(bool isActive) = 0;
};

/// A handle that slides along a track.
class BroventToggleButton final : public SettingsElementStateControlButton {
 public:
  // Must be assigned before the first `SetStatus`, which takes the sprites and the handle's
  // position from it.
  std::shared_ptr<const SettingsPanelDataScriptable> dataScriptable;
  engine::Ref<engine::Image> toggleBGImage;
  engine::Ref<engine::Image> toggleHandleImage;
  engine::Ref<engine::RectTransform> toggleHandleRectTR;

  void SetStatus(bool isActive) override { ChangeToggleState(isActive); }
  void ChangeToggleState(bool isActive);
};
