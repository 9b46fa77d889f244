#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"

class UIButtonLock;

/// The menu button of the free deals. It needs a `Button` beside it and a `UIButtonLock` below it.
class FreeRWPanelButton final : public engine::Component {
 public:
  engine::Ref<engine::Transform> animatableIconTR;
  engine::Ref<engine::Transform>
      warningIconTR;  ///< Wiggles while the first deal is worth more than the purse.

  /// Shows the button. Only the first call sets it up.
  void Init(engine::Action<> onButtonClick);
  void SetStatus(bool shown) { Object().SetActive(shown); }

 private:
  void OnButtonUnlocked();
  void OnButtonClicked();
  void OnClickLockButton();
  void OnMoneyCurrencyChanged();

  engine::Action<> buttonClickCallback;
  engine::Ref<UIButtonLock> buttonLock;
  engine::Tween warningIconSequence;
  int firstGiftAmount = 0;
};
