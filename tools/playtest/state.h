#pragma once

#include "engine/math/vector.h"
#include "platform/data/json.h"

namespace playtest {

class Driver;

/// Scripts and reports count pixels as a picture does, from the top left, and the engine from the bottom
/// left. This turns either into the other.
engine::Vec2 FlipRows(engine::Vec2 pixel);

/// The building pieces that still stand; 0 outside a level.
int PiecesLeft();

/// What the `state` command prints.
platform::Json State(const Driver& driver);

}  // namespace playtest
