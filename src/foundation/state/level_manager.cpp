#include "foundation/state/level_manager.h"

#include <fmt/format.h>

#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/remote/remote_warning.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"

namespace BroventGames {
namespace {

constexpr char kFirstOrderKey[] = "level_funnel";
constexpr char kLoopOrderKey[] = "loop_level_funnel";

std::shared_ptr<LevelScriptable> LoadLevel(int assetNumber) {
  return engine::resources::Load<LevelScriptable>(ConstantUtils::LEVELS_PATH + std::to_string(assetNumber));
}

/// How many levels come before that one. A damaged number below 1 counts as the first.
int LevelsBefore(int levelNumber) { return std::max(levelNumber, 1) - 1; }

std::string RemoteText(const char* key, const char* builtIn) {
  return BroventRemoteConfig::Instance().Get(key, builtIn);
}

/// A remote order, or the built-in one when it cannot be read or names no level that exists: the player would
/// be sent to no town, or always on to the loop order, whose first town is far too strong for a new train.
std::vector<int> ReadOrder(std::string_view text, const char* key, const char* builtIn) {
  std::vector<int> order = ConvertNumberFunnel(text, builtIn);
  if (text == builtIn ||
      std::ranges::any_of(order, [](int assetNumber) { return LoadLevel(assetNumber) != nullptr; })) {
    return order;
  }
  RemoteTextRefused(text, fmt::format("\"{}\" names no level", key), builtIn);
  return ConvertNumberFunnel(builtIn, builtIn);
}

/// The first order names the asset of each level number; where it names none that exists, the loop order
/// does, round and round.
struct LevelOrder {
  std::vector<int> first;
  std::vector<int> loop;

  std::shared_ptr<LevelScriptable> Find(int levelNumber) const {
    const std::size_t index = LevelsBefore(levelNumber);
    const auto asset = index < first.size() ? LoadLevel(first[index]) : nullptr;
    return asset ? asset : LoadLevel(loop[index % loop.size()]);
  }
};

/// The remote orders, and the built-in ones for a level for which neither remote order names an asset that
/// exists: without a level there would be nothing to shoot and no way on.
struct LevelOrders {
  std::string firstText = RemoteText(kFirstOrderKey, ConstantUtils::DEFAULT_LEVEL_ORDER);
  std::string loopText = RemoteText(kLoopOrderKey, ConstantUtils::DEFAULT_LOOP_LEVEL_ORDER);
  LevelOrder remote{ReadOrder(firstText, kFirstOrderKey, ConstantUtils::DEFAULT_LEVEL_ORDER),
                    ReadOrder(loopText, kLoopOrderKey, ConstantUtils::DEFAULT_LOOP_LEVEL_ORDER)};

  std::shared_ptr<LevelScriptable> Find(int levelNumber) const {
    if (auto asset = remote.Find(levelNumber)) return asset;
    using namespace ConstantUtils;
    const LevelOrder builtIn{ConvertNumberFunnel(DEFAULT_LEVEL_ORDER, DEFAULT_LEVEL_ORDER),
                             ConvertNumberFunnel(DEFAULT_LOOP_LEVEL_ORDER, DEFAULT_LOOP_LEVEL_ORDER)};
    auto asset = builtIn.Find(levelNumber);
    if (asset) {
      RemoteWarning(
          fmt::format("The remote level orders \"{:.80}\" of \"{}\" and \"{:.80}\" of \"{}\" leave levels "
                      "without a town; the built-in orders choose those",
                      firstText, kFirstOrderKey, loopText, kLoopOrderKey));
    }
    return asset;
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
