#pragma once

#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "engine/scene/object_template.h"
#include "foundation/state/enums.h"

/// One level, registered as "Levels/Level N". Loading it must be cheap: the level map loads several, and only
/// its template builds anything.
class LevelScriptable final : public engine::Asset {
 public:
  engine::Template levelPrefab;  ///< Has an `ILevelRoot` at its root.
  ::LevelType levelType = ::LevelType::Standard;
  std::vector<InventoryElementType> dropCardTypes;  ///< The cards that its buildings can still drop.

  // A summary for whoever designs the level. Play takes health and money from the remote difficulty.
  float shatterHealth = 0;
  int shatterMoney = 0;
  int buildingCount = 0;
  int shatterCount = 0;
  int totalMoney = 0;
  float totalHealth = 0;

  ::LevelType LevelType() const { return levelType; }

  /// The number in its name.
  int NumericPart() const;

  /// Takes a kind out of `dropCardTypes`, so that each drops at most once in a run; `None` when none is left.
  InventoryElementType GetRandomCardType();

  /// Works out the counts and totals of the summary from the template.
  void UpdateData();
};

/// The component at the root of a level's object.
class ILevelRoot {
 public:
  /// Called right after the level's components have been created.
  virtual void SetActiveLevelScriptable(std::shared_ptr<LevelScriptable> level) = 0;

 protected:
  ~ILevelRoot() = default;
};

/// A building, as far as the summary of a level cares.
class ILevelBuilding {
 public:
  /// Its pieces. It is also asked of a building that was wired but never created.
  virtual int ShatterCount() const = 0;

 protected:
  ~ILevelBuilding() = default;
};
