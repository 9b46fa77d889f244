/*
 * Repeats a one-brick payment through the panel's `Pay`, which ignores those that are not
 * possible, so the loop runs until the pointer is lifted.
 */
#include "panels/collection/star_pay_button.h"

namespace {

constexpr float kSecondsPerBrick = 0.2f;

}  // namespace

void StarPayButton::OnPointerDown(const engine::PointerEvent&) {
  // One loop at a time, or a second press would double the pace.
  if (!payCoroutine.IsRunning()) payCoroutine = StartRoutine(PayBrickByBrick());
}

void StarPayButton::OnPointerUp(const engine::PointerEvent&) { payCoroutine.Stop(); }

engine::Routine StarPayButton::PayBrickByBrick() {
  while (true) {
    starInfoPanel->Pay(Transform(), 1);
    co_await engine::RealSeconds(kSecondsPerBrick);
  }
}
