#pragma once

#include <memory>
#include <vector>

#include "foundation/state/enums.h"
#include "gameplay/train/wagon_base.h"

class Wagon;
class WagonParticleController;
struct TrainSaveData;
struct WagonSaveData;

struct LocomotiveHolder {
  engine::Ref<WagonBase> locomotive;
  engine::Ref<WagonParticleController> particleController;
};

/// Leads a train, and keeps its wagons and its save record in step.
class Locomotive final : public WagonBase {
 public:
  float wagonFollowSpeed = 1;  ///< Units per second, before taps and bonuses.

  bool IsDead() const override { return false; }

  /// Builds the train of that record on the active rail. Writes nothing.
  void Init(std::shared_ptr<TrainSaveData> record);

  /// From the one directly behind the locomotive to the last.
  const std::vector<engine::Ref<Wagon>>& ConnectedWagons() const { return connectedWagons; }
  int ConnectedWagonCount() const { return static_cast<int>(connectedWagons.size()); }

  /// The bullet damage of all its wagons together.
  float GetTotalDamage() const;

  /// Couples a wagon of the record to the end of the train.
  void AddWagon(std::shared_ptr<WagonSaveData> record);

  /// Saves and couples a new wagon, of the level that the add-wagon button has reached.
  void AddWagon();

  bool HasMerge() const { return !FindMergeGroup().empty(); }

  /// Promotes the foremost wagon that has enough equals, which leave the train at once and then fly onto it.
  void Merge();

  /// Numbers the wagons from 0, closes the gaps between them and writes the save: a merge is stored whole.
  void UpdateWagonOrder();

  /// Starts, or starts again, at the first point of the active rail's loop.
  void StartMovement();
  void MoveOnPath();

  /// Moves to the active rail's loop now; each wagon follows at the end of its pass.
  void UpdatePath();

  /// The nearest wagon, never the locomotive.
  engine::Ref<WagonBase> OnTargetRequested(engine::Vec3 referencePosition) const;

 private:
  void OnNewRailStarted();
  void OnLocomotiveDirectionChanged(LocomotiveDirection direction);

  /// The survivor of the next merge and the wagons that it consumes; empty when there is no merge.
  std::vector<engine::Ref<Wagon>> FindMergeGroup() const;
  void Promote(Wagon& survivor) const;
  void Consume(engine::Ref<Wagon> wagon, engine::Ref<Wagon> survivor, bool isLast);

  std::vector<engine::Ref<Wagon>> connectedWagons;
  std::vector<LocomotiveHolder> locomotiveHolders;
  std::shared_ptr<TrainSaveData> trainSaveData;
  int mergeCount = 0;
  int maxMergeLevel = 0;
};
