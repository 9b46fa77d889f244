#pragma once

#include <vector>

#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"
#include "gameplay/train/locomotive.h"
#include "gameplay/train/wagon.h"
#include "support/game_test.h"

/// The real game with a train of the test's choosing.
class TrainTest : public GameTest {
 protected:
  using Levels = std::vector<int>;

  /// Leaves wagons of those levels in the save, for the next launch.
  void SaveTrain(const Levels& levels) {
    Launch();
    auto& wagons = SaveSystemController::GetAllPurchasedTrains().front()->wagonSaveData;
    wagons.clear();
    for (const int level : levels) {
      wagons.push_back(std::make_shared<WagonSaveData>(static_cast<int>(wagons.size()), level));
    }
    SaveSystemController::WriteData();
  }

  static Locomotive& Train() { return *ActionManager::ActiveLocomotive(); }
  static Wagon& WagonAt(std::size_t index) { return *Train().ConnectedWagons().at(index); }

  static Levels WagonLevels() {
    Levels levels;
    for (const auto& wagon : Train().ConnectedWagons()) levels.push_back(wagon->Level());
    return levels;
  }
};
