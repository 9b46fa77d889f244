#pragma once

namespace content {

/// Registers "Levels/Level N" for every file in assets/levels. A file is read when its level is first asked
/// for, and its town is generated each time that it is played.
void RegisterLevels();

}  // namespace content
