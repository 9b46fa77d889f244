#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

class Locomotive;
struct WagonData;
struct WagonSettings;

/// Builds the saved trains, answers the hub's questions about the first, and turns purchases into wagons and
/// merges.
class WagonManager final : public engine::Component {
 public:
  std::shared_ptr<const WagonSettings> wagonSettings;

  /// For the rail system's `onInitialized`.
  void InitializeWagonSystem();

  /// A save without a train gets the starting one.
  void LoadSaveData();
  engine::Ref<Locomotive> AddLocomotive();
  engine::Ref<Locomotive> PurchaseNewLocomotive();

  /// Empty before the trains are built.
  engine::Ref<Locomotive> GetActiveLocomotive() const;
  WagonData GetWagonData(WagonType type, int level) const;
  bool HasWagonCapacity() const;
  bool HasMergeableWagon() const;

  /// Whether or not the train has room.
  void AddWagon();
  void MergeWagon();

 private:
  void IncrementButtonProcessCompleted(IncrementButtonType type);

  std::vector<engine::Ref<Locomotive>> existLocomotives;
  bool extraWagonOffered = false;  ///< While a bonus wagon is being added, which earns no further one.
};
