#pragma once

#include <functional>

namespace content {

namespace town {
struct LevelFile;
}

/// In place of an earlier level of that number. `load` is called when the level is first needed.
void RegisterLevel(int number, std::function<town::LevelFile()> load);

/// Registers "Levels/Level N" for every file in assets/levels. A file is read when its level is first asked
/// for, and its town is generated each time that it is played.
void RegisterLevels();

}  // namespace content
