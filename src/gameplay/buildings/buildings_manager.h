#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class BuildingController;
class Shatter;

/// The parent of a level's buildings. It knows every piece that still stands, and ends the run with the last.
class BuildingsManager final : public engine::Component {
 public:
  /// The nearest standing piece, heights ignored; empty when none is left. Of a column it is the lowest,
  /// which undermines the building.
  engine::Ref<Shatter> GetShatter(engine::Vec3 referencePosition) const;
  std::vector<engine::Ref<BuildingController>> GetAllBuilding() const { return buildings; }
  int PiecesLeft() const { return static_cast<int>(existShatters.size()); }

  void OnAddExistShatters(std::span<const engine::Ref<Shatter>> pieces);
  void OnShatterDead(engine::Ref<Shatter> shatter);

 private:
  /// A piece does not move while it stands, so the search need not visit its object.
  struct StandingPiece {
    engine::Vec3 position;
    engine::Ref<Shatter> piece;
  };

  void OnCreate() override;

  std::vector<engine::Ref<BuildingController>> buildings;
  std::vector<StandingPiece> existShatters;  ///< The lowest first.
};
