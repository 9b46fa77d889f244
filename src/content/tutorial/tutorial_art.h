#pragma once

#include "engine/ui/sprite.h"

/// The tutorial's pictures.
namespace content::tutorial_art {

/// Where the glove's fingertip is, as a fraction of its size.
inline constexpr engine::Vec2 kFingertip{0.38f, 0.95f};

// The outline that `WindowFrame` follows.
inline constexpr float kWindowInset = 10;
inline constexpr float kWindowRadius = 46;

engine::Sprite Glove();        ///< Points up.
engine::Sprite Builder();      ///< The girl who furnishes the rooms, from the waist up.
engine::Sprite WindowFrame();  ///< The glowing rim of the window, in nine slices.

}  // namespace content::tutorial_art
