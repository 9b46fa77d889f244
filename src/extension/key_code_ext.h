#pragma once

#include "engine/input/input.h"

namespace BroventGames::KeyCodeExt {

inline bool GetKey(engine::Key key) { return engine::input::KeyHeld(key); }
inline bool GetKeyDown(engine::Key key) { return engine::input::KeyPressed(key); }

}  // namespace BroventGames::KeyCodeExt
