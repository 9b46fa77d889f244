/*
 * Pops panels in with tweens that share one id per panel, so a new pop-in or a close replaces one
 * still running. The full scale comes from the caller, because a panel's current scale is not
 * reliable while a tween changes it.
 */
#include "foundation/ui/pop_in.h"

#include "engine/tween/tween.h"
#include "foundation/framework/object_size_setter.h"

engine::Vec3 SizeForScreen(engine::SceneObject& panel) {
  if (const auto setter = panel.GetComponent<ObjectSizeSetter>()) setter->SetSize();
  return panel.Transform().LocalScale();
}

namespace {

engine::Tween Grow(engine::SceneObject& panel, engine::Vec3 fullScale, float seconds, engine::Ease ease) {
  engine::tween::Kill(panel.HashCode());
  return engine::tween::Scale(panel.Transform(), fullScale, seconds)
      .Ease(ease)
      .RealTime()
      .Id(panel.HashCode());
}

}  // namespace

void PopIn(engine::SceneObject& panel, engine::Vec3 fullScale, float seconds, engine::Action<> onComplete,
           float startScale, float delay) {
  Grow(panel, fullScale, seconds, engine::Ease::OutBack)
      .From(startScale)
      .Delay(delay)
      .OnComplete(std::move(onComplete));
}

void ShowPopUp(bool shown, engine::Ref<engine::SceneObject> dimmer, engine::SceneObject& panel,
               engine::Vec3 fullScale, PopInStyle style, engine::Action<> onComplete) {
  if (dimmer) dimmer->SetActive(shown);
  panel.SetActive(shown);
  if (shown) {
    // A `fromShare` of 0.5 with a full scale of 2 starts the growth at 1.
    Grow(panel, fullScale, style.seconds, style.ease)
        .From(fullScale * style.fromShare)
        .OnComplete(std::move(onComplete));
    return;
  }
  // Otherwise a running pop-in would go on scaling the hidden panel.
  engine::tween::Kill(panel.HashCode());
  onComplete();
}
