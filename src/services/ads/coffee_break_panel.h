#pragma once

#include "engine/core/delegate.h"
#include "foundation/ui/pausing_pop_up.h"

namespace engine {
class Text;
}

/// Answers the cadence's coffee-break request: a notice that an advertisement is coming, counting down a
/// few seconds of real time over a dimmer that takes every press, while play stands still. Then it asks for
/// the interstitial and tells the cadence whether one could follow. The break is over once the interstitial
/// has closed, or as soon as the notice goes when none could follow.
///
/// It waits for the fingers to be lifted before it appears, so that it never cuts into a press.
/// It belongs on an object above the panel.
class CoffeeBreakPanel final : public PausingPopUp {
 public:
  CoffeeBreakPanel();

  engine::Ref<engine::Text> countdownText;  ///< The whole seconds left.
  int countdownSeconds = 3;                 ///< Seconds of real time.

 private:
  void OnCreate() override;
  void OnCoffeeBreakRequested(engine::Action<bool> onReady, engine::Action<> onComplete);
  engine::Routine Break(engine::Action<bool> onReady, engine::Action<> onComplete);
};
