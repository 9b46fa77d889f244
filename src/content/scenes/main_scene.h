#pragma once

namespace content {

/// The game scene: all but the level, which the framework root adds when it wakes.
void BuildMainScene();

}  // namespace content
