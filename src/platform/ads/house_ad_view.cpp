/*
 * Passes clicks on the close buttons on to closeRequested, and runs a countdown as a coroutine
 * that refreshes the view once a frame.
 */
#include "platform/ads/house_ad_view.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace platform {

void HouseAdView::OnCreate() {
  for (const auto& button : closeButtons) button->clicked.Add(this, [this] { closeRequested(); });
}

void HouseAdView::CountDown(double seconds, engine::Action<> done) {
  StartRoutine(Count(seconds, std::move(done)));
}

engine::Routine HouseAdView::Count(double seconds, engine::Action<> done) {
  // With zero or fewer seconds the loop is skipped, so the division by seconds is not reached.
  for (double left = seconds; left > engine::time::kTolerance;) {
    if (secondsLeft) secondsLeft->text = std::to_string(static_cast<int>(std::ceil(left)));
    if (progress) progress->SetValue(static_cast<float>(1 - left / seconds));
    co_await engine::NextFrame();
    if (!paused) left -= engine::time::RealFrameDelta();
  }
  if (duringCountdown) duringCountdown->SetActive(false);
  if (afterCountdown) afterCountdown->SetActive(true);
  // Comes last because the callback may destroy this view, as it does for a banner.
  done();
}

}  // namespace platform
