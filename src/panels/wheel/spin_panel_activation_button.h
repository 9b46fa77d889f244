#pragma once

#include "engine/scene/component.h"

class UIButtonLock;

/// The wheel's menu button. It appears after the daily gift once its level is reached, and then opens the
/// wheel for the first, free spin. It needs a `Button` beside it and a `UIButtonLock` below it.
class SpinPanelActivationButton final : public engine::Component {
 public:
  bool canCheckActivation = true;  ///< Whether it may appear at all.

  void OnClickLockButton();

 private:
  void OnCreate() override;
  void Activate();

  engine::Ref<UIButtonLock> buttonLock;
};
