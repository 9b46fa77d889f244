#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class Image;
class ScrollView;
class Slider;
}  // namespace engine

/// Tweens of interface components. Like all others, they run in game time unless they are told otherwise.
namespace engine::tween {

Tween Tint(Ref<Graphic> target, Color end, float seconds);

/// The alpha alone.
Tween Fade(Ref<Graphic> target, float end, float seconds);

Tween FillAmount(Ref<Image> target, float end, float seconds);
Tween SliderValue(Ref<Slider> target, float end, float seconds);

/// The vertical position: 1 is the top and 0 the bottom.
Tween ScrollTo(Ref<ScrollView> target, float end, float seconds);

}  // namespace engine::tween
