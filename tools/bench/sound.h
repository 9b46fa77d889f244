#pragma once

#include <filesystem>

#include "platform/data/json.h"

namespace bench {

/// Opens the level's menu, listens to its music for a few seconds, and fights its battle, all at real time,
/// while the sound library writes what it mixes into `file` through its own wave output. Gives the figures
/// of the recording: its loudness, peak and spread over the bands, for the menu and for the battle.
platform::Json RecordBattle(int level, const std::filesystem::path& file);

}  // namespace bench
