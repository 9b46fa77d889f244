#include "foundation/state/level_manager.h"

#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"

namespace BroventGames {
namespace {

std::vector<int> ReadOrder(const char* key, const char* builtIn) {
  return ConvertNumberFunnel(BroventRemoteConfig::Instance().Get(key, builtIn), builtIn);
}

std::shared_ptr<LevelScriptable> LoadLevel(int assetNumber) {
  return engine::resources::Load<LevelScriptable>(ConstantUtils::LEVELS_PATH + std::to_string(assetNumber));
}

/// How many levels come before that one. A damaged number below 1 counts as the first.
int LevelsBefore(int levelNumber) { return std::max(levelNumber, 1) - 1; }

struct LevelOrders {
  std::vector<int> first = ReadOrder("level_funnel", ConstantUtils::DEFAULT_LEVEL_ORDER);
  std::vector<int> loop = ReadOrder("loop_level_funnel", ConstantUtils::DEFAULT_LOOP_LEVEL_ORDER);

  std::shared_ptr<LevelScriptable> Find(int levelNumber) const {
    const std::size_t index = LevelsBefore(levelNumber);
    const auto asset = index < first.size() ? LoadLevel(first[index]) : nullptr;
    return asset ? asset : LoadLevel(loop[index % loop.size()]);
  }
};

}  // namespace

void LevelManager::Initialize() {
  ScriptableBase::Initialize();
  for (const auto& root : engine::FindComponents<ILevelRoot>()) {
    if (root) engine::DestroyNow(root.As<engine::Component>()->Object());
  }
  SetLevel();
  ActionManager::GetLevelTypes.Set(this, &LevelManager::GetLevelTypes);
}

void LevelManager::SetLevel() {
  const int levelNumber = PrefManager::GetLevel();
  totalLevelCount = static_cast<int>(engine::resources::List(ConstantUtils::LEVELS).size());
  loopCount = totalLevelCount > 0 ? LevelsBefore(levelNumber) / totalLevelCount : 0;

  activeLevel = LevelOrders().Find(levelNumber);
  if (activeLevel && cloneLevelData) activeLevel = std::make_shared<LevelScriptable>(*activeLevel);
  level = nullptr;
  if (!activeLevel || !activeLevel->levelPrefab) return;

  level = activeLevel->levelPrefab.Instantiate();
  if (const auto root = level->GetComponent<ILevelRoot>()) root->SetActiveLevelScriptable(activeLevel);
}

std::vector<LevelType> LevelManager::GetLevelTypes(int fromLevel, int requestedLevelCount) const {
  const LevelOrders orders;
  std::vector<LevelType> types;
  for (int i = 0; i < requestedLevelCount; ++i) {
    const auto asset = orders.Find(SaturatingAdd(fromLevel, i));
    types.push_back(asset ? asset->levelType : LevelType::Standard);
  }
  return types;
}

}  // namespace BroventGames
