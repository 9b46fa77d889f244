#pragma once

#include <memory>
#include <vector>

#include "foundation/framework/scriptable_base.h"
#include "foundation/state/level_scriptable.h"

namespace BroventGames {

/// Chooses the asset for the stored level number and builds its level. The remote "level_funnel" names the
/// asset of each number; where that has none, "loop_level_funnel" does, round and round. Where neither names
/// an asset that exists, the built-in orders choose, so that there is always a level to play.
class LevelManager final : public ScriptableBase {
 public:
  bool cloneLevelData = true;  ///< Plays a copy of the asset, so that the cards drawn in a run come back.

  std::shared_ptr<LevelScriptable> activeLevel;  ///< Null only when no order names an asset that exists.
  engine::Ref<engine::SceneObject> level;

  /// Removes any level that is in the scene, builds the chosen one and answers `GetLevelTypes` on the hub.
  /// `activeLevel` and the counts are in place before the level's components are created.
  void Initialize() override;

  /// The types of that many levels in a row. One without an asset counts as `Standard`.
  std::vector<LevelType> GetLevelTypes(int fromLevel, int requestedLevelCount) const;

  /// The number of level assets.
  int TotalLevelCount() const { return totalLevelCount; }
  void SetTotalLevelCount(int count) { totalLevelCount = count; }

  /// How often the player has been through that many levels.
  int LoopCount() const { return loopCount; }
  void SetLoopCount(int count) { loopCount = count; }

 private:
  void SetLevel();

  int totalLevelCount = 0;
  int loopCount = 0;
};

}  // namespace BroventGames

using BroventGames::LevelManager;
