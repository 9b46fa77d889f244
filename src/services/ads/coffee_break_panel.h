#pragma once

#include "engine/core/delegate.h"
#include "foundation/ui/pausing_pop_up.h"

namespace engine {
class Text;
}

/// Answers the cadence's coffee-break request. Once the fingers are lifted and nothing holds the cadence, so
/// that it never cuts into a press nor covers the panel that a press opened, it asks whether an interstitial
/// can follow. When none can, it answers not ready at once and shows nothing. Otherwise a notice that an
/// advertisement is coming counts down a few seconds of real time over a dimmer that takes every press, while
/// play stands still; then it asks for the interstitial and answers whether one followed. The break is over,
/// and the completion called, once that interstitial has closed; one that went during the countdown is
/// answered as not ready, and has no completion. So is a break that its scene takes with it before it is
/// answered, so that the cadence goes on in the next scene.
///
/// It belongs on an object above the panel.
class CoffeeBreakPanel final : public PausingPopUp {
 public:
  CoffeeBreakPanel();

  engine::Ref<engine::Text> countdownText;  ///< The whole seconds left.
  int countdownSeconds = 3;                 ///< Seconds of real time.

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnCoffeeBreakRequested(engine::Action<bool> onReady, engine::Action<> onComplete);
  engine::Routine Break(engine::Action<> onComplete);

  /// Tells the cadence whether an interstitial followed. Only the first answer counts.
  void Answer(bool ready);

  engine::Action<bool> unanswered;  ///< The ready callback of the break under way.
};
