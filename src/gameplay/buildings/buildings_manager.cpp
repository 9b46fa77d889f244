/*
 * Keeps one list of the pieces still standing, sorted from the lowest up, and serves it to other
 * code through the hooks of `ActionManager`. `AddExistShatters` fills the list, each death takes
 * one piece out, and the search for the nearest relies on the order. The death that empties it
 * raises `GameEnd`.
 */
#include "gameplay/buildings/buildings_manager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/debris.h"
#include "gameplay/buildings/shatter.h"

namespace {

/// Squared distances that differ by less are equal but for rounding.
constexpr float kTie = 0.01f;

}  // namespace

void BuildingsManager::OnCreate() {
  Debris::SetUpLayers();
  buildings = Object().GetComponentsInChildren<BuildingController>();
  ActionManager::GetShatter.Set(this, &BuildingsManager::GetShatter);
  ActionManager::GetAllBuilding.Set(this, &BuildingsManager::GetAllBuilding);
  ActionManager::AddExistShatters.Add(this, &BuildingsManager::OnAddExistShatters);
  ActionManager::OnShatterDead.Add(this, &BuildingsManager::OnShatterDead);
}

engine::Ref<Shatter> BuildingsManager::GetShatter(engine::Vec3 referencePosition) const {
  const StandingPiece* nearest = nullptr;
  float toBeat = std::numeric_limits<float>::infinity();
  for (const StandingPiece& standing : existShatters) {
    const float x = standing.position.x - referencePosition.x;
    const float z = standing.position.z - referencePosition.z;
    if (const float squared = x * x + z * z; squared < toBeat) {
      nearest = &standing;
      // A higher piece must be nearer by more than `kTie` to win, so rounding cannot let it
      // displace the one below. After a square of 25 the bar stands at 24.99, and a later 24.995
      // loses.
      toBeat = squared - kTie;
    }
  }
  return nearest ? nearest->piece : nullptr;
}

void BuildingsManager::OnAddExistShatters(std::span<const engine::Ref<Shatter>> pieces) {
  for (const auto& piece : pieces) existShatters.push_back({piece->Transform().Position(), piece});
  // New pieces are appended behind higher ones, so the whole list is sorted again.
  std::ranges::stable_sort(existShatters, {},
                           [](const StandingPiece& standing) { return standing.position.y; });
  ActionManager::OnShatterListMaxCountChanged(PiecesLeft());
}

void BuildingsManager::OnShatterDead(engine::Ref<Shatter> shatter) {
  const auto listed = std::ranges::find(existShatters, shatter.Id(),
                                        [](const StandingPiece& standing) { return standing.piece.Id(); });
  // A piece reported twice changes no count and cannot end the game again.
  if (listed == existShatters.end()) return;
  existShatters.erase(listed);
  ActionManager::OnShattersCountChanged(PiecesLeft());
  if (existShatters.empty()) ActionManager::GameEnd(true);
}
