#pragma once

namespace engine {
class SceneObject;
}

namespace content::town {

struct LevelFile;

/// Wires a whole level below `root`, and sets the world's lighting for it.
void BuildLevel(engine::SceneObject& root, const LevelFile& file);

}  // namespace content::town
