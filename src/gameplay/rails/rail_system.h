#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

class Rail;

/// Chooses among the `Rail`s below it by the stored rail index, and wins the level after the last one.
class RailSystem final : public engine::Component {
 public:
  engine::Action<> onInitialized;  ///< Once, when the first rail is ready. The train is built on it.

  void Init();

  /// A stored index that this level lacks counts as 0.
  void SetActiveRail();

  /// Moves on to the next rail, or ends the level.
  void EnemySpawnProcessCompleted();
  void DebugRailComplete();

 private:
  void OnStart() override;

  std::vector<engine::Ref<Rail>> rails;
  engine::Ref<Rail> activeRail;
};
