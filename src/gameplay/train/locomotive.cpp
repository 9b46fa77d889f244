/*
 * Builds the train from its save record, drives the first car round the active rail's loop, and
 * merges wagons of equal level. connectedWagons holds the train from front to back, and each wagon
 * follows the one before it, so a removal needs UpdateWagonOrder, which Merge calls at its end. A
 * consumed wagon leaves the list and the record together. Init needs an active rail, as it asks
 * the hub for the loop.
 */
#include "gameplay/train/locomotive.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "extension/log.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/saturating.h"
#include "gameplay/rails/hexagonal_path_data.h"
#include "gameplay/train/wagon.h"
#include "gameplay/train/wagon_particle_controller.h"
#include "gameplay/train/wagon_settings.h"

namespace tween = engine::tween;
using engine::Ease;
using engine::Ref;
using engine::UpdateType;

namespace {

constexpr int kLevelBeyondFunnel = 5;
constexpr int kBonusPromotion = 2;
constexpr float kRiseHeight = 15;
constexpr float kRiseSeconds = 0.5f;
constexpr float kDiveSeconds = 0.25f;

/// Lifts a wagon off the track and drops it onto the place where `target` is by then.
void FlyOnto(Ref<engine::Transform> flier, Ref<engine::Transform> target, engine::Action<> onLanded) {
  // Reads the target when the rise ends, since it may have moved on during that half second; its
  // movement during the dive is not followed.
  const auto dive = [=] {
    tween::Rotate(flier, target->Rotation(), kDiveSeconds).Ease(Ease::Linear).Update(UpdateType::Step);
    tween::Move(flier, target->Position(), kDiveSeconds)
        .Ease(Ease::Linear)
        .Update(UpdateType::Step)
        .OnComplete(onLanded);
  };
  flier->SetParent({});
  tween::MoveY(flier, kRiseHeight, kRiseSeconds)
      .Relative()
      .Ease(Ease::OutBack)
      .Update(UpdateType::Step)
      .OnComplete(target, dive);
}

}  // namespace

void Locomotive::Init(std::shared_ptr<TrainSaveData> record) {
  maxMergeLevel = static_cast<int>(engine::kEnumMembers<WagonColor>.size());
  mergeCount = RemoteManager::Instance().MergeCount();
  trainSaveData = std::move(record);
  connectedWagons.clear();
  // Comes before the wagons, because AddWagon compares their path with this one.
  StartMovement();

  // Each wagon is coupled to the end, so the saved order has to be restored first; equal indices
  // keep their sequence.
  std::ranges::stable_sort(trainSaveData->wagonSaveData, {}, &WagonSaveData::wagonIndex);
  for (const auto& wagon : trainSaveData->wagonSaveData) AddWagon(wagon);

  locomotiveHolders = {{this, Object().GetComponent<WagonParticleController>()}};
  ActionManager::LocomotiveDirectionChanged.Add(this, &Locomotive::OnLocomotiveDirectionChanged);
  ActionManager::GetTargetWagon.Set(this, &Locomotive::OnTargetRequested);
  ActionManager::RailStarted.Add(this, &Locomotive::OnNewRailStarted);
  OnLocomotiveDirectionChanged(LocomotiveDirection::Forward);
}

float Locomotive::GetTotalDamage() const {
  float total = 0;
  for (const auto& wagon : connectedWagons) total += wagon->WagonData().wagonBulletDamage;
  return total;
}

void Locomotive::AddWagon(std::shared_ptr<WagonSaveData> record) {
  const auto wagon =
      PoolManager::GetItemFromPool(PoolType::Wagon, {}, Transform().Parent())->GetComponent<Wagon>();
  // Chosen before the push, or the wagon would become its own leader.
  WagonBase& leader = connectedWagons.empty() ? static_cast<WagonBase&>(*this) : *connectedWagons.back();
  connectedWagons.push_back(wagon);
  wagon->Init(leader, std::move(record));
  if (wagon->wagonPathData != wagonPathData) wagon->UpdatePathOnStepComplete();  // Amid a change of rail.
}

void Locomotive::AddWagon() {
  const auto step = RemoteManager::Instance().GetWagonRemoteData(IncrementButtonType::AddWagon);
  // A step level of 3 gives a wagon of level 2; without a step the fixed level applies.
  const int level = step ? SaturatingAdd(step->level, -1) : kLevelBeyondFunnel;
  const auto record = std::make_shared<WagonSaveData>(ConnectedWagonCount() + 1, level);
  trainSaveData->PurchaseNewWagon(record);
  AddWagon(record);
  connectedWagons.back()->Appear();
}

// Tries each wagon from the front. With levels 0, 1, 0, 1, 1 and a mergeCount of 3, level 0 finds
// just two, then level 1 gives the second, fourth and fifth wagon.
std::vector<Ref<Wagon>> Locomotive::FindMergeGroup() const {
  for (const auto& first : connectedWagons) {
    // The top level cannot rise, so such wagons join no group.
    if (first->Level() >= maxMergeLevel) continue;
    std::vector<Ref<Wagon>> group;
    for (const auto& wagon : connectedWagons) {
      if (wagon->Level() == first->Level()) group.push_back(wagon);
      if (std::ssize(group) == mergeCount) return group;
    }
  }
  return {};
}

void Locomotive::Merge() {
  const auto group = FindMergeGroup();
  if (group.empty()) {
    BroventGames::Log::ErrorMessage("No Merge Here");
  } else {
    Promote(*group.front());
    for (std::size_t i = 1; i < group.size(); ++i) Consume(group[i], group.front(), i + 1 == group.size());
  }
  UpdateWagonOrder();
}

void Locomotive::Promote(Wagon& survivor) const {
  // The bonus stays below maxMergeLevel: with a maximum of 10, level 7 rises by two to 9, but
  // level 8 rises by one, also to 9.
  const bool bonus =
      ActionManager::HasExtraMergeLevel() && survivor.Level() + kBonusPromotion < maxMergeLevel;
  survivor.UpgradeWagon(bonus ? kBonusPromotion : 1);
  if (bonus) ActionManager::BonusIncrementProcess(IncrementButtonType::Merge);
}

void Locomotive::Consume(Ref<Wagon> wagon, Ref<Wagon> survivor, bool isLast) {
  wagon->StopMovement();
  std::erase(connectedWagons, wagon);
  std::erase(trainSaveData->wagonSaveData, wagon->SaveData());
  // Runs on landing, 0.75 seconds after take-off, so the wagon stays out of the pool while it
  // flies. The last one alone reports the merge status, which is thus raised once per merge.
  const auto land = [=] {
    survivor->UpdateVision(true);
    PoolManager::ReturnItemToPool(wagon->Object(), PoolType::Wagon);
    if (isLast) ActionManager::MergeStatusChanged(ActionManager::HasMergeableWagon());
  };
  FlyOnto(wagon->Transform(), survivor->Transform(), {this, land});
}

void Locomotive::UpdateWagonOrder() {
  WagonBase* leader = this;
  int index = 0;
  for (const auto& wagon : connectedWagons) {
    wagon->UpdateOrder(*leader, index++);
    leader = wagon.Get();
  }
  SaveSystemController::WriteData();
}

void Locomotive::StartMovement() {
  wagonPathData = ActionManager::GetLoopPath();
  if (!wagonPathData) throw std::runtime_error("The active rail has no path nodes");
  MoveOnPath();
}

void Locomotive::MoveOnPath() {
  // A loop of 60 units at a wagonFollowSpeed of 4 takes 15 seconds.
  wagonPathData->SetPathTime(wagonFollowSpeed);
  StartPathAt(0);
}

void Locomotive::UpdatePath() {
  StartMovement();
  for (const auto& wagon : connectedWagons) wagon->UpdatePathOnStepComplete();
  ActionManager::FocusCamera();
}

// Waits for the end of the current pass, so that the locomotive does not leave the old loop
// halfway round.
void Locomotive::OnNewRailStarted() { PathTween().OnStepComplete({this, &Locomotive::UpdatePath}); }

void Locomotive::OnLocomotiveDirectionChanged(LocomotiveDirection direction) {
  // No car holds the second place, so nothing shows while the train runs backwards.
  const std::size_t shown = direction == LocomotiveDirection::Forward ? 0 : 1;
  for (std::size_t i = 0; i < locomotiveHolders.size(); ++i) {
    locomotiveHolders[i].particleController->ChangeParticleStatus(i == shown);
  }
}

Ref<WagonBase> Locomotive::OnTargetRequested(engine::Vec3 referencePosition) const {
  const auto distance = [&](const WagonBase& car) {
    return glm::distance(car.Transform().Position(), referencePosition);
  };
  Ref<WagonBase> nearest;
  // Equal distances keep the wagon further forward. The answer is empty when no wagon is alive.
  for (const auto& wagon : connectedWagons) {
    if (!wagon->IsDead() && (!nearest || distance(*wagon) < distance(*nearest))) nearest = wagon;
  }
  return nearest;
}
