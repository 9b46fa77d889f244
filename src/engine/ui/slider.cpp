/*
 * Keeps the value between 0 and the maximum and writes their ratio to the fill image.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace engine {

void Slider::SetValue(float newValue) {
  value = std::clamp(newValue, 0.f, maxValue);
  if (fill) fill->fillAmount = maxValue > 0 ? value / maxValue : 0;
}

void Slider::SetMaxValue(float newMaximum) {
  maxValue = std::max(0.f, newMaximum);
  // Clamps again and refreshes the fill.
  SetValue(value);
}

}  // namespace engine
