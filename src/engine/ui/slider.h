#pragma once

#include "engine/scene/component.h"

namespace engine {

class Image;

/// Shows a value between 0 and a maximum as the fill amount of an image.
class Slider final : public Component {
 public:
  Ref<Image> fill;

  float Value() const { return value; }

  /// Clamped to the range.
  void SetValue(float newValue);

  float MaxValue() const { return maxValue; }
  void SetMaxValue(float newMaximum);

 private:
  void OnEnable() override { SetValue(value); }

  float value = 0;
  float maxValue = 1;
};

}  // namespace engine
