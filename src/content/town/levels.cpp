#include "content/town/levels.h"

#include "content/town/level_file.h"
#include "content/town/level_object.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/level_scriptable.h"

namespace content {
namespace {

std::shared_ptr<LevelScriptable> LoadLevel(int number) {
  const town::LevelFile file = town::LoadLevelFile(number);
  auto level = std::make_shared<LevelScriptable>();
  level->levelType = file.type;
  level->dropCardTypes = file.cards;
  level->levelPrefab = {"Level", [file](engine::SceneObject& root) { town::BuildLevel(root, file); }};
  return level;
}

}  // namespace

void RegisterLevels() {
  const int count = town::LevelFileCount();
  for (int number = 1; number <= count; ++number) {
    engine::resources::Add(ConstantUtils::LEVELS_PATH + std::to_string(number), [number] { return LoadLevel(number); });
  }
}

}  // namespace content
