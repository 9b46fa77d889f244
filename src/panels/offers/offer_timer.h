#pragma once

#include "foundation/ui/ui_timer.h"

namespace engine {
class CanvasGroup;
}

/// A countdown that shows only while it runs.
class OfferTimer final : public UITimer {
 public:
  engine::Ref<engine::CanvasGroup> timerCanvasGroup;  ///< Optional.

  void StartTimer(int cooldown, bool independentUpdate = false) override;
  void TimerCompleted() override;

 private:
  /// On a button that was hidden so far, this can come after `StartTimer`.
  void OnStart() override { ShowWhileCounting(); }
  void ShowWhileCounting();

  bool counting = false;
};
