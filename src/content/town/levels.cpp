/*
 * Registers levels under their numbered path with a loader in place of the data. The loader runs
 * the given function and wraps the file in a LevelScriptable, whose prefab builds the town below
 * whatever root it is given.
 */
#include "content/town/levels.h"

#include "content/town/level_file.h"
#include "content/town/level_object.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/level_scriptable.h"

namespace content {
namespace {

std::shared_ptr<LevelScriptable> MakeLevel(const town::LevelFile& file) {
  auto level = std::make_shared<LevelScriptable>();
  level->levelType = file.type;
  level->dropCardTypes = file.cards;
  // Captures the file by value, since the reference ends with the loader's call while the prefab
  // lives on.
  level->levelPrefab = {"Level", [file](engine::SceneObject& root) { town::BuildLevel(root, file); }};
  return level;
}

}  // namespace

void RegisterLevel(int number, std::function<town::LevelFile()> load) {
  engine::resources::Add(ConstantUtils::LEVELS_PATH + std::to_string(number),
                         [load] { return MakeLevel(load()); });
}

void RegisterLevels() {
  const int count = town::LevelFileCount();
  for (int number = 1; number <= count; ++number) {
    RegisterLevel(number, [number] { return town::LoadLevelFile(number); });
  }
}

}  // namespace content
