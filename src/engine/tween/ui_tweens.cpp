/*
 * Makes tweens for interface components: `Field` works on a member directly, while `Property` goes
 * through a getter and a setter. The target must exist at the call, since it is read at once.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine::tween {

Tween Tint(Ref<Graphic> target, Color end, float seconds) {
  return Field(target, target->color, end, seconds);
}
Tween Fade(Ref<Graphic> target, float end, float seconds) {
  return Field(target, target->color.a, end, seconds);
}

Tween FillAmount(Ref<Image> target, float end, float seconds) {
  return Field(target, target->fillAmount, end, seconds);
}

Tween SliderValue(Ref<Slider> target, float end, float seconds) {
  // The lambdas hold their own copy of the reference, because they run on later frames, after this
  // function has returned.
  return Property(
      *target, [target] { return target->Value(); }, [target](float value) { target->SetValue(value); }, end,
      seconds);
}

Tween ScrollTo(Ref<ScrollView> target, float end, float seconds) {
  return Property(
      *target, [target] { return target->VerticalPosition(); },
      [target](float position) { target->SetVerticalPosition(position); }, end, seconds);
}

}  // namespace engine::tween
