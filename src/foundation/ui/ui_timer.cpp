/*
 * Runs a countdown as two linear tweens of equal length, one for the fill and one for the number.
 * Both use the fill image's hash code as id, while the pulse uses the text's, so stopping and
 * pausing address both ids. Completion is reported by the fill's tween alone.
 */
#include "foundation/ui/ui_timer.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tween = engine::tween;
using engine::Ease;

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;

}  // namespace

void UITimer::StartTimer(int cooldown, bool inDependentUpdateTime) {
  // Ending a pulse puts the number back to its resting scale, so this must come before
  // `defaultTextScale` is read; a restart in mid-pulse would otherwise keep the enlarged scale.
  StopTimer();
  OnTimerStarted();

  const auto countDown = [&](engine::Tween part) {
    return part.Ease(Ease::Linear).RealTime(inDependentUpdateTime).Id(timerFillImage->HashCode());
  };
  const auto seconds = static_cast<float>(cooldown);

  timerFillImage->fillAmount = 1;
  countDown(tween::Value(this, 1.f, 0.f, seconds, [this](float fill) {
    timerFillImage->fillAmount = fill;
  })).OnComplete(this, [this] { TimerCompleted(); });

  defaultTextScale = timerCounterText->Transform().LocalScale();
  ShowSeconds(cooldown);
  countDown(tween::Value(this, cooldown, 0, seconds, [this, inDependentUpdateTime](int left) {
    // The tween can report the same whole number repeatedly; only a change renews the text and
    // pulses.
    if (left == shownSeconds) return;
    ShowSeconds(left);
    Pulse(inDependentUpdateTime);
  }));
}

void UITimer::StopTimer() {
  tween::Kill(timerFillImage->HashCode());
  tween::Kill(timerCounterText->HashCode());
}

void UITimer::ControlTimerStatus(bool pause) {
  const auto control = pause ? tween::Pause : tween::Play;
  control(timerFillImage->HashCode());
  control(timerCounterText->HashCode());
}

void UITimer::TimerCompleted() { OnTimerCompleted(); }

void UITimer::ShowSeconds(int seconds) {
  shownSeconds = seconds;
  timerCounterText->text = std::to_string(seconds);
}

void UITimer::Pulse(bool realTime) {
  const engine::Ref<engine::Transform> number = timerCounterText->Transform();
  // Two yoyo loops make one swell and one return, 0.2 seconds together.
  tween::Scale(number, defaultTextScale * kPulseScale, kPulseSeconds)
      .From(defaultTextScale)
      .Ease(Ease::InOutBack)
      .Loops(2, engine::Loop::Yoyo)
      .RealTime(realTime)
      .Id(timerCounterText->HashCode())
      .OnKill(number, [number, scale = defaultTextScale] { number->SetLocalScale(scale); });
}
