/*
 * Builds a locomotive for each saved train and lets the first of them answer the hub's questions
 * about room and merging. InitializeWagonSystem binds the handlers and loads the save. From then
 * on a finished upgrade press arrives at IncrementButtonProcessCompleted, which adds or merges
 * wagons and then announces whether another merge is possible.
 */
#include "gameplay/train/wagon_manager.h"

#include "foundation/framework/pool_manager.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/train/locomotive.h"
#include "gameplay/train/wagon_settings.h"

using engine::Ref;

void WagonManager::InitializeWagonSystem() {
  ActionManager::AddNewLocomotive.Add(this, &WagonManager::PurchaseNewLocomotive);
  ActionManager::AddWagon.Add(this, &WagonManager::AddWagon);
  ActionManager::HasMergeableWagon.Set(this, &WagonManager::HasMergeableWagon);
  ActionManager::GetWagonData.Set(this, &WagonManager::GetWagonData);
  ActionManager::IncrementButtonProcessCompleted.Add(this, &WagonManager::IncrementButtonProcessCompleted);
  ActionManager::ActiveLocomotive.Set(this, &WagonManager::GetActiveLocomotive);
  ActionManager::HasWagonCapacity.Set(this, &WagonManager::HasWagonCapacity);
  // Comes after the bindings, since a wagon asks the hub for GetWagonData while it is being
  // initialised.
  LoadSaveData();
}

void WagonManager::LoadSaveData() {
  auto& trains = SaveSystemController::GetAllPurchasedTrains();
  // The list is held by reference, so the starting train is added to the save's own list and not
  // to a copy.
  if (trains.empty()) trains.push_back(std::make_shared<TrainSaveData>());
  for (const auto& train : trains) AddLocomotive()->Init(train);
}

Ref<Locomotive> WagonManager::AddLocomotive() {
  const auto object = PoolManager::GetItemFromPool(PoolType::Locomotive, {}, Transform());
  return existLocomotives.emplace_back(object->GetComponent<Locomotive>());
}

Ref<Locomotive> WagonManager::PurchaseNewLocomotive() {
  const auto train = std::make_shared<TrainSaveData>(PoolType::Locomotive, 0);
  SaveSystemController::PurchaseNewLocomotive(train);
  const auto locomotive = AddLocomotive();
  locomotive->Init(train);
  return locomotive;
}

Ref<Locomotive> WagonManager::GetActiveLocomotive() const {
  // A purchased locomotive is appended, so the first one stays active.
  return existLocomotives.empty() ? nullptr : existLocomotives.front();
}

WagonData WagonManager::GetWagonData(WagonType type, int level) const {
  return wagonSettings->GetWagonData(type, level);
}

bool WagonManager::HasWagonCapacity() const {
  const auto train = GetActiveLocomotive();
  return train && train->ConnectedWagonCount() < RemoteManager::Instance().MaxWagonCount();
}

bool WagonManager::HasMergeableWagon() const {
  const auto train = GetActiveLocomotive();
  return train && train->HasMerge();
}

void WagonManager::AddWagon() {
  if (const auto train = GetActiveLocomotive()) train->AddWagon();
}

void WagonManager::MergeWagon() {
  // Without this check the achievement would also count a press that merged nothing.
  if (!HasMergeableWagon()) return;
  GetActiveLocomotive()->Merge();
  ActionManager::UpdateAchievementData(AchievementType::Merge, 1);
}

void WagonManager::IncrementButtonProcessCompleted(IncrementButtonType type) {
  if (type == IncrementButtonType::Merge) {
    MergeWagon();
  } else if (type == IncrementButtonType::AddWagon) {
    AddWagon();
    ActionManager::UpdateAchievementData(AchievementType::BuyWagon, 1);
    // The flag ends the recursion after one extra wagon. The inner call adds and counts the second
    // wagon, clears the flag and raises MergeStatusChanged; the outer one then announces the bonus
    // and returns. Listeners so hear the merge status once, with both wagons added.
    if (ActionManager::HasExtraWagon() && !extraWagonOffered) {
      extraWagonOffered = true;
      // Called directly, so the hub's other listeners do not take the gift for a second purchase.
      IncrementButtonProcessCompleted(type);
      ActionManager::BonusIncrementProcess(type);
      return;
    }
  }
  extraWagonOffered = false;
  ActionManager::MergeStatusChanged(HasMergeableWagon());
}
