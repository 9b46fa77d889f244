#pragma once

#include "engine/core/enum.h"

namespace engine {

ENGINE_ENUM(Ease, (Linear, 0), (InSine, 1), (OutSine, 2), (InOutSine, 3), (InQuad, 4), (OutQuad, 5),
            (InOutQuad, 6), (InCubic, 7), (OutCubic, 8), (InOutCubic, 9), (InQuart, 10), (OutQuart, 11),
            (InOutQuart, 12), (InBack, 13), (OutBack, 14), (InOutBack, 15), (InElastic, 16), (OutElastic, 17),
            (InOutElastic, 18), (InBounce, 19), (OutBounce, 20), (InOutBounce, 21));

/// With it a "back" ease swings a tenth of the way past its end.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The progress at time `t`, which is clamped to [0, 1]. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
