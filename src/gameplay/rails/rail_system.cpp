/*
 * Runs the rails of a level one after the other, with the stored index as the place reached.
 * OnStart must collect the rails before Init picks one, and that rail must take over the hub
 * before onInitialized, because the train asks the hub for its loop.
 */
#include "gameplay/rails/rail_system.h"

#include "engine/scene/scene_object.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/rails/rail.h"

void RailSystem::OnStart() {
  rails = Object().GetComponentsInChildren<Rail>();
  BroventManager::Instance();
  ActionManager::GetActiveRail.Set(this, [this] { return activeRail; });
  ActionManager::EnemySpawnProcessCompleted.Add(this, &RailSystem::EnemySpawnProcessCompleted);
  Init();
}

void RailSystem::Init() {
  SetActiveRail();
  activeRail->Init();
  onInitialized();
}

void RailSystem::SetActiveRail() {
  const int index = PrefManager::RailIndex();
  if (index < 0 || index >= std::ssize(rails)) PrefManager::SetRailIndex(0);
  activeRail = rails.at(static_cast<std::size_t>(PrefManager::RailIndex()));
}

void RailSystem::EnemySpawnProcessCompleted() {
  ActionManager::RailCompleted();
  // With three rails, ending rail 1 stores 2 and starts that rail; ending rail 2 stores 3, which
  // is past the end, so the index returns to 0 and the level is won.
  PrefManager::SetRailIndex(PrefManager::RailIndex() + 1);
  if (PrefManager::RailIndex() < std::ssize(rails)) {
    SetActiveRail();
    activeRail->Init();
  } else {
    PrefManager::SetRailIndex(0);
    ActionManager::GameEnd(true);
  }
}

void RailSystem::DebugRailComplete() { ActionManager::RailCompleted(); }
