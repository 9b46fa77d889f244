/*
 * Detaches the bar from its enemy and copies only the position at each step, keeping the offset it
 * was built with. The slide of the value and the shrinking of the whole bar are separate tweens,
 * so either can run without the other.
 */
#include "gameplay/enemies/health_canvas.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/slider.h"

namespace tween = engine::tween;

namespace {

constexpr float kChangeSeconds = 0.5f;

}  // namespace

void HealthCanvas::OnCreate() {
  healthSlider->SetValue(1);
  targetTR = Transform().Parent();
  Transform().SetParent({});
  offset = Transform().Position() - targetTR->Position();
  fullScale = Transform().LocalScale();
}

void HealthCanvas::OnStep() {
  if (targetTR) Transform().SetPosition(targetTR->Position() + offset);
}

void HealthCanvas::UpdateHealthBar(float currentHealth, float maxHealth) {
  tween::SliderValue(healthSlider, currentHealth / maxHealth, kChangeSeconds)
      .Ease(engine::Ease::Linear)
      .Id(HashCode());
}

void HealthCanvas::SetHealth(float currentHealth, float maxHealth) {
  // A slide still running would overwrite the value set here.
  tween::Kill(HashCode());
  healthSlider->SetValue(currentHealth / maxHealth);
}

void HealthCanvas::DeActiveHealthBar() {
  if (shrinking) return;
  shrinking =
      tween::Scale(Transform(), 0.f, kChangeSeconds).Ease(engine::Ease::Linear).OnComplete(this, [this] {
        Object().SetActive(false);
        Transform().SetLocalScale(fullScale);
      });
}

void HealthCanvas::SetVisible(bool visible) {
  // Completing runs the handler above, which hides the bar and restores its scale, so the next
  // line can show it at full size.
  if (visible) shrinking.Complete();
  if (!shrinking) Object().SetActive(visible);
}
