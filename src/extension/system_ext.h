#pragma once

#include "engine/input/input.h"
#include "engine/ui/raycast.h"

namespace BroventGames::SystemExt {

/// Whether an interface element lies under the first finger or the mouse.
inline bool IsPointerOverUI() {
  return static_cast<bool>(engine::ui::Raycast(engine::input::PointerPosition()));
}

}  // namespace BroventGames::SystemExt
