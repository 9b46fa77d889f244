#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/vector.h"

namespace engine {
namespace {

// After `Linear`, eases come in families of three, in these orders.
enum class Family { Sine, Quad, Cubic, Quart, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };

/// Arcs that each reach four times the height of the one before; the last is cut off at its top.
float GrowingBounces(float t) {
  constexpr float kSpan = 2.75f;
  float x = t * kSpan;
  float halfWidth = 0.125f;
  while (x > 2 * halfWidth) {
    x -= 2 * halfWidth;
    halfWidth *= 2;
  }
  return x * (2 * halfWidth - x);
}

float EasedIn(Family family, float t, float overshoot) {
  constexpr float kElasticPeriod = 0.3f;
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Back:
      return t * t * (t + overshoot * (t - 1));
    case Family::Elastic:
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
    case Family::Bounce:
      return GrowingBounces(t);
  }
  return t;
}

}  // namespace

float Eased(Ease ease, float t, float overshoot) {
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  const auto form = static_cast<Form>(index % 3);
  if (form == Form::In) return EasedIn(family, t, overshoot);
  if (form == Form::Out) return 1 - EasedIn(family, 1 - t, overshoot);

  // Each half covers half the way, so it must swing harder to get as far past its end.
  const float halfOvershoot = overshoot * 1.525f;
  return t < 0.5f ? EasedIn(family, 2 * t, halfOvershoot) / 2
                  : 1 - EasedIn(family, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace engine
