#pragma once

#include "engine/tween/tween_handle.h"

/// What takes its value by reference changes it in place.
namespace BroventGames::FloatExt {

bool SafeEquals(float self, float obj, float threshold = 0.001f);

/// Neither infinite nor not-a-number.
bool IsValidated(float self);
float GetValueOrDefault(float self, float defaultValue = 0);

/// The nearest multiple of `roundTo`, a half going to the even one.
float RoundTo(float value, int roundTo);

/// From one range into the other, without clamping. Equal source bounds give a result that is not finite.
float Remap(float value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
            float newRangeMax);
void RemapRef(float& value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
              float newRangeMax);

/// The bounds may come in either order.
void Clamp(float& value, float min, float max);

void Abs(float& value);

/// The most negative `int` stays as it is.
void Abs(int& value);

/// The same direction in [-180, 180] degrees; not-a-number for an input that is not finite.
float ConvertToAngle180(float input);
void ClampWithin180Angle(float& value, float min, float max);

/// Tweens a private copy of `val` for one second, so all that shows is the call of `onComplete`.
void DoValue(float val, float targetValue, engine::Ease ease = engine::Ease::Linear,
             engine::UpdateType updateType = engine::UpdateType::Step, engine::Action<> onComplete = {});

}  // namespace BroventGames::FloatExt
