/*
 * Does stateless float arithmetic for comparing, rounding, remapping and angles, and starts a
 * tween that serves as a timer. The in-place variants overwrite their argument, some by way of the
 * function that returns a value.
 */
#include "extension/float_ext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween.h"

namespace BroventGames::FloatExt {

// Not-a-number equals nothing here, and neither do two equal infinities, whose difference is
// not-a-number.
bool SafeEquals(float self, float obj, float threshold) { return std::abs(self - obj) <= threshold; }
bool IsValidated(float self) { return std::isfinite(self); }
float GetValueOrDefault(float self, float defaultValue) { return IsValidated(self) ? self : defaultValue; }

float RoundTo(float value, int roundTo) {
  const auto step = static_cast<float>(roundTo);
  // In the default rounding mode with a step of 10, 25 gives 20 and 35 gives 40.
  return std::nearbyint(value / step) * step;
}

float Remap(float value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
            float newRangeMax) {
  const float fraction = (value - currentValueRangeMin) / (currentValueRangeMax - currentValueRangeMin);
  return fraction * (newRangeMax - newRangeMin) + newRangeMin;
}

void RemapRef(float& value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
              float newRangeMax) {
  value = Remap(value, currentValueRangeMin, currentValueRangeMax, newRangeMin, newRangeMax);
}

void Clamp(float& value, float min, float max) {
  // Sorted first because std::clamp is undefined for reversed bounds.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
}

void Abs(float& value) { value = std::abs(value); }

void Abs(int& value) {
  // Its positive counterpart does not fit in an int.
  if (value != std::numeric_limits<int>::min()) value = std::abs(value);
}

float ConvertToAngle180(float input) {
  // fmod keeps the input's sign and stays within one turn, so a single correction suffices: 270
  // becomes -90 and -190 becomes 170.
  const float angle = std::fmod(input, 360.f);
  return angle > 180 ? angle - 360 : angle < -180 ? angle + 360 : angle;
}

void ClampWithin180Angle(float& value, float min, float max) {
  // Normalised before clamping, so 350 within -30 to 30 gives -10, not 30.
  const float angle = ConvertToAngle180(value);
  value = angle < min ? min : std::min(angle, max);
}

void DoValue(float val, float targetValue, engine::Ease ease, engine::UpdateType updateType,
             engine::Action<> onComplete) {
  constexpr float kSeconds = 1;
  // The parameter val is gone once this function returns, so the setter just drops each value.
  engine::tween::Value(engine::Owner::Nobody(), val, targetValue, kSeconds, [](float) {})
      .Ease(ease)
      .Update(updateType)
      .OnComplete(std::move(onComplete));
}

}  // namespace BroventGames::FloatExt
