#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "foundation/state/enums.h"

/// On the button that starts the run. It shows once the daily-gift step is over, until the run starts, and
/// only while the room on view is not locked.
class PlayButton final : public engine::Component {
 public:
  /// The press: starts the tutorial step that is due, and the run. A second one does nothing.
  void OnPointerDown(const engine::PointerEvent& event);

 private:
  void OnCreate() override;

  void OnButtonClicked() { OnPointerDown({}); }
  void OnDailyGiftPanelStateCompleted();
  void OnActiveCollectionRoomChanged(int roomIndex);
  void RefreshVisibility();

  void PlayTutorial();
  void StartMergeStepOncePossible(IncrementButtonType completed);

  bool giftStepOver = false;
  bool roomLocked = false;
};
