/*
 * Runs a building whose pieces fall one by one. A piece's death leads to two handlers:
 * `OnShatterDead` takes it off the list, pays for it and decides on a card and a bomb, while
 * `SearchForDemolishShatter` brings down the pieces that have lost their connection to the
 * footing. Those go through the same `Die`, so they are handled like pieces that were shot.
 * `OnCreate` works from the list and root that `SetShatterGroups` gathers.
 */
#include "gameplay/buildings/building_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/color_manager.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"
#include "gameplay/buildings/ghost_text.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/rocket.h"

using engine::Ref;

void BuildingController::OnCreate() {
  const auto levels = BroventManager::Instance().LevelManager();
  const RemoteManager& remoteManager = RemoteManager::Instance();
  activeLevel = levels->activeLevel;
  colorManager = BroventManager::Instance().ColorManager();

  const LevelDifficultyElement difficulty = remoteManager.GetLevelDifficultyElement();
  const float loopFactor =
      remoteManager.LoopLevelDifficultyMultiplier() * static_cast<float>(levels->LoopCount());
  // A loop factor of 0, as on the first pass with loop count 0, is replaced by 1 to keep the base
  // health. Health 10 with multiplier 1.5 gives 30 at loop count 2.
  const float health = static_cast<float>(difficulty.shatterHealth) * (loopFactor == 0 ? 1 : loopFactor);
  const engine::Action<> search(this, &BuildingController::SearchForDemolishShatter);
  const engine::Action<Ref<Shatter>> remove(this, &BuildingController::OnShatterDead);
  for (const auto& piece : shatters) {
    piece->Init(health, remoteManager.ShatterDestroyWaitTime());
    piece->OnShatterDie.Add(search);
    piece->RemoveShatterFromBuilding.Add(remove);
  }
  initialShatterCount = ShatterCount();
  giftAmount = difficulty.shatterMoney;
  dropRateShatterCount = remoteManager.DropRateShatterCount();

  if (rootShatter) {
    // Keeps the root's neighbours as further starting points, so pieces that hang on them still
    // stand after the root has died.
    footing = rootShatter->GetNeighbors();
    footing.push_back(rootShatter);
  }
}

void BuildingController::OnStart() { ActionManager::AddExistShatters(shatters); }

void BuildingController::OnShatterDead(Ref<Shatter> shatter) {
  const auto listed = std::ranges::find(shatters, shatter.Id(), &Ref<Shatter>::Id);
  // A piece that is no longer listed was already handled, so a repeated report does not pay again.
  if (listed == shatters.end()) return;
  shatters.erase(listed);
  ThrowGhostText();
  DecideOnCard();
  DecideOnBomb(*shatter);
}

void BuildingController::ThrowGhostText() {
  // Rounds up: a gift of 5 at an income multiplier of 1.25 pays 7.
  const float earned = std::ceil(ActionManager::IncomeMultiplier() * static_cast<float>(giftAmount));
  const int amount = SaturatingInt(earned);
  const auto number = PoolManager::GetItemFromPool(PoolType::GhostText, ghostTextTR->Position());
  PrefManager::ChangeMoney(amount);
  number->GetComponent<GhostText>()->Init(*ghostTextTR, static_cast<float>(amount),
                                          colorManager->ghostTextColor);
}

void BuildingController::DecideOnCard() {
  const float remaining = static_cast<float>(ShatterCount()) / static_cast<float>(initialShatterCount);
  // From 40 pieces with a ratio of 0.5, the card is decided at 19 left. Unfinished tutorials leave
  // the decision open for a later piece, but the flag is set before the chance is drawn, so a
  // failed draw is final.
  if (cardDropControlled || remaining >= cardDropRatio || !ActionManager::AllTutorialsCompleted()) return;
  cardDropControlled = true;
  if (!ActionManager::HasCardDropChance() || !activeLevel) return;
  const InventoryElementType card = activeLevel->GetRandomCardType();
  if (card != InventoryElementType::None) {
    ActionManager::OpenCardPanel(this, ActionManager::GetInventoryElementScriptable(card));
  }
}

void BuildingController::DecideOnBomb(const Shatter& fallen) const {
  // At a rate of 10 a bomb is due at 30, 20 and 10 left, and in any case at the last piece. A rate
  // of 0 turns the steps off and must not reach the remainder.
  const bool due =
      shatters.empty() || (dropRateShatterCount != 0 && ShatterCount() % dropRateShatterCount == 0);
  if (!due || !ActionManager::HasDropBombChance()) return;
  PoolManager::GetItemFromPool(PoolType::Rocket)->GetComponent<Rocket>()->Drop(fallen.Transform());
}

void BuildingController::SearchForDemolishShatter() {
  // Deaths in the loop below raise this search again; the flag turns those calls away, and the
  // loop itself repeats until nothing is cut off. Without a footing every piece would count as cut
  // off, so nothing is searched.
  if (hasProgress || footing.empty()) return;
  hasProgress = true;
  int fallen = 0;
  for (auto cutOff = FindCutOff(); !cutOff.empty(); cutOff = FindCutOff()) {
    for (const auto& piece : cutOff) piece->Die();
    fallen += static_cast<int>(cutOff.size());
  }
  hasProgress = false;
  if (fallen > 0) ActionManager::PlayCollapseSound(fallen);
}

std::vector<Ref<Shatter>> BuildingController::FindCutOff() {
  std::vector<Ref<Shatter>> connected;
  connected.reserve(shatters.size());
  for (const auto& start : footing) DFS(start, connected);

  std::vector<Ref<Shatter>> cutOff;
  for (const auto& piece : shatters) {
    if (!piece->Visited() && !piece->IsDead()) cutOff.push_back(piece);
  }
  // Marks left behind would hide a piece from the next search even when its connection is gone.
  ResetShatterVisitStatus();
  return cutOff;
}

void BuildingController::DFS(Ref<Shatter> cell, std::vector<Ref<Shatter>>& connectedShatters) {
  std::vector<Ref<Shatter>> pending{cell};
  while (!pending.empty()) {
    const Ref<Shatter> piece = pending.back();
    pending.pop_back();
    // A piece can be pending several times through different neighbours, so it is tested when
    // taken. A dead piece ends the path, which is what cuts off those behind it.
    if (!piece || piece->IsDead() || piece->Visited()) continue;
    piece->SetVisited(true);
    connectedShatters.push_back(piece);
    // Pushed in reverse so that the first neighbour is visited first.
    pending.insert(pending.end(), piece->neighbours.rbegin(), piece->neighbours.rend());
  }
}

void BuildingController::ResetShatterVisitStatus() {
  for (const auto& piece : shatters) piece->SetVisited(false);
}

void BuildingController::SetShatterGroups() {
  shatters = Object().GetComponentsInChildren<Shatter>(engine::Inactive::Include);
  // Nearest to the building's origin first; squared lengths give the same order as distances.
  std::ranges::stable_sort(shatters, {}, [origin = Transform().Position()](const Ref<Shatter>& piece) {
    return engine::SqrLength(piece->Transform().Position() - origin);
  });
  const auto root = std::ranges::find_if(shatters, [](const auto& piece) { return piece->isRootShatter; });
  rootShatter = root == shatters.end() ? nullptr : *root;
}

void BuildingController::ChangeMaterial(const engine::MaterialPtr& changeMaterial) {
  for (const auto& renderer : Object().GetComponentsInChildren<engine::MeshRenderer>()) {
    std::vector<engine::MaterialPtr> materials = renderer->SharedMaterials();
    // Only the first matching slot of each renderer is replaced, and empty slots are passed over.
    const auto found = std::ranges::find_if(materials, [](const engine::MaterialPtr& material) {
      return material && material->name.find("turret") != std::string::npos;
    });
    if (found == materials.end()) continue;
    *found = changeMaterial;
    renderer->SetMaterials(std::move(materials));
  }
}

void BuildingController::AutoDemolish() {
  // A copy, since each death shortens the list.
  for (const auto& piece : std::vector(shatters)) piece->Die();
}
