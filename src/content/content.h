#pragma once

namespace content {

/// Registers the game's scenes and resources with the engine. The first scene is the one to start with.
void Register();

}  // namespace content
