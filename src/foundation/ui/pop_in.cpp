#include "foundation/ui/pop_in.h"

#include "engine/tween/tween.h"
#include "foundation/framework/object_size_setter.h"

engine::Vec3 SizeForScreen(engine::SceneObject& panel) {
  if (const auto setter = panel.GetComponent<ObjectSizeSetter>()) setter->SetSize();
  return panel.Transform().LocalScale();
}

void PopIn(engine::SceneObject& panel, engine::Vec3 fullScale, float seconds, engine::Action<> onComplete,
           float startScale, float delay) {
  engine::tween::Kill(panel.HashCode());
  engine::tween::Scale(panel.Transform(), fullScale, seconds)
      .From(startScale)
      .Delay(delay)
      .Ease(engine::Ease::OutBack)
      .RealTime()
      .Id(panel.HashCode())
      .OnComplete(std::move(onComplete));
}

void ShowPopUp(bool shown, engine::Ref<engine::SceneObject> dimmer, engine::SceneObject& panel,
               engine::Vec3 fullScale, float seconds, engine::Action<> onComplete) {
  if (dimmer) dimmer->SetActive(shown);
  panel.SetActive(shown);
  if (shown) return PopIn(panel, fullScale, seconds, std::move(onComplete));
  engine::tween::Kill(panel.HashCode());
  onComplete();
}
