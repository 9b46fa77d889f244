/*
 * Sets up and plays the battle that the benchmark measures. `OpenBattle` leaves the driver in the
 * menu of the chosen level, and `FightBattle` goes on from there, so they are called in that order
 * on one driver. `LargestLevel` needs neither, as it boots a driver of its own.
 */
#include "bench/battle.h"

#include "bench/timed_driver.h"
#include "content/town/level_file.h"
#include "content/town/levels.h"
#include "content/town/town_plan.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "playtest/auto_player.h"

namespace bench {
namespace {

constexpr double kSecondsBeforeAirStrike = 5;
constexpr double kSecondsAfterAirStrike = 25;

/// The wagons take turns with this many levels, so that every kind of gun fires.
constexpr int kWagonLevels = 7;

std::size_t PieceCount(int level) {
  const content::town::TownPlan town(content::town::LoadLevelFile(level));
  std::size_t pieces = 0;
  for (const auto& building : town.buildings) pieces += building.pieces.size();
  return pieces;
}

void RegisterWithBosses(int level) {
  content::Register();
  content::town::LevelFile file = content::town::LoadLevelFile(level);
  if (file.bosses.empty()) file.bosses = {PoolType::Enemy_GolemFire, PoolType::Enemy_SkeletonMageBoss};
  // The lambda keeps its own copy of the file, since the local one ends with this function.
  content::RegisterLevel(level, [file] { return file; });
}

void SaveFullTrain() {
  auto& wagons = SaveSystemController::GetAllPurchasedTrains().front()->wagonSaveData;
  wagons.clear();
  const int count = RemoteManager::Instance().MaxWagonCount();
  for (int i = 0; i < count; ++i) {
    // Levels fall from front to back: ten wagons get 6, 5, 4, 4, 3, 2, 2, 1, 0, 0.
    wagons.push_back(std::make_shared<WagonSaveData>(i, (count - 1 - i) * kWagonLevels / count));
  }
  SaveSystemController::WriteData();
}

}  // namespace

int LargestLevel() {
  TimedDriver driver;
  driver.draws = false;
  driver.Boot();
  std::vector<std::size_t> pieces;
  for (int level = 1; level <= content::town::LevelFileCount(); ++level) pieces.push_back(PieceCount(level));
  // Index 0 holds level 1, hence the 1 added. On a tie the lowest level wins: 40, 90, 90 gives
  // level 2.
  return static_cast<int>(std::ranges::max_element(pieces) - pieces.begin()) + 1;
}

void OpenBattle(TimedDriver& driver, int level) {
  driver.SkipIntroductions();
  driver.setup.prefs["Level"] = level;
  driver.setup.registerContent = [level] { RegisterWithBosses(level); };
  // The first launch only provides a save to write the train into, so it goes undrawn; the second
  // starts with that train.
  const bool draws = std::exchange(driver.draws, false);
  driver.Launch();
  SaveFullTrain();
  driver.draws = draws;
  driver.Launch();
  driver.Until([] { return playtest::CanPress("Play"); });
}

void FightBattle(TimedDriver& driver) {
  // Drops what the launches cost, so that only the fight's frames remain.
  driver.costs.clear();
  playtest::AutoPlayer player(driver);
  player.buys = false;
  player.PlayFor(kSecondsBeforeAirStrike);
  ActionManager::OnRWOfferActivated(OfferType::Airstrike);
  player.PlayFor(kSecondsAfterAirStrike);
}

}  // namespace bench
