#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/level_scriptable.h"

namespace engine {
class Material;
}
class ColorManager;
class Shatter;

/// One building: it gives its pieces their health, pays for each that falls, and brings down whatever is cut
/// off from its root. To wire one, put the pieces below it, set `ghostTextTR` and call `SetShatterGroups`.
class BuildingController final : public engine::Component, public ILevelBuilding {
 public:
  engine::Ref<engine::Transform> ghostTextTR;  ///< Where its money numbers appear, and how high aircraft fly.
  std::vector<engine::Ref<Shatter>> shatters;  ///< The pieces that still stand.
  engine::Ref<Shatter> rootShatter;            ///< Without one, nothing collapses.
  float cardDropRatio = 0.5f;                  ///< It may drop a card once less than this share is left.

  engine::Ref<engine::Transform> GhostTextTR() const { return ghostTextTR; }
  int ShatterCount() const override { return static_cast<int>(shatters.size()); }

  /// Lists the pieces below it, the nearest first, and finds the root among them.
  void SetShatterGroups();
  /// Puts the material in place of the first one named "turret" on each mesh below it.
  void ChangeMaterial(const std::shared_ptr<engine::Material>& changeMaterial);
  void AutoDemolish();

  void OnShatterDead(engine::Ref<Shatter> shatter);
  /// Pays for one piece.
  void ThrowGhostText();

  /// Destroys every piece that no chain of standing pieces joins to the root, be that standing or not.
  void SearchForDemolishShatter();
  /// Marks and appends the unmarked standing pieces that can be reached from `cell`, itself included.
  static void DFS(engine::Ref<Shatter> cell, std::vector<engine::Ref<Shatter>>& connectedShatters);
  void ResetShatterVisitStatus();

 private:
  void OnCreate() override;
  void OnStart() override;
  void DecideOnCard();
  void DecideOnBomb(const Shatter& fallen) const;
  std::vector<engine::Ref<Shatter>> FindCutOff();

  /// The root and its neighbours, where the search starts. Kept here since the root's object may be gone.
  std::vector<engine::Ref<Shatter>> footing;
  std::shared_ptr<LevelScriptable> activeLevel;
  engine::Ref<ColorManager> colorManager;
  int giftAmount = 0;
  int initialShatterCount = 0;
  int dropRateShatterCount = 0;
  bool cardDropControlled = false;
  bool hasProgress = false;
};
