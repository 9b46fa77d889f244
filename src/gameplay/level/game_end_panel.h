#pragma once

#include <vector>

#include "foundation/state/game_manager.h"
#include "foundation/ui/ui_panel_base.h"

enum class PanelType { Shop, Inventory, GameFailPanel, GameWinPanel, RevivePanel };

struct GameEndPanelData {
  PanelType panelType = PanelType::Shop;
  engine::Ref<engine::SceneObject> panelGO;

  void SetActive(bool active) const;
};

/// Answers the end of a run: the win panel, or after a loss the revive panel once and from then on the fail
/// panel. Its `panelGO` starts as the object that holds them all, and then is the one that shows.
class GameEndPanel final : public UIPanelBase {
 public:
  std::vector<GameEndPanelData> panelContainer;

  /// The first of that type; empty when there is none.
  engine::Ref<engine::SceneObject> GetPanelGO(PanelType type) const;

  /// It holds no pause, and so closing releases none.
  void ActivatePanel(bool active, engine::Action<> onComplete = {}) override;

  /// Shows that panel at once, in place of any other.
  void ActivatePanel(PanelType type);

 private:
  void OnStart() override;

  void OnGameEnd(bool isGameWin);
  void OnRevive();
  void ShowAfterDelay(PanelType type, engine::Action<> GameManager::*announcement);
  void HideAll();

  bool isReviveOffered = false;
};
