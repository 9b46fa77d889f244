#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object_template.h"
#include "foundation/state/enums.h"
#include "foundation/ui/pausing_pop_up.h"

class InventoryElement;
class InventoryElementScriptable;
class InventoryPanelActivationButton;

/// The panel that lists every kind of stat card, in the order of the remote funnel.
class InventoryPanelController final : public PausingPopUp {
 public:
  InventoryPanelController();

  engine::Template inventoryElementPrefab;
  engine::Ref<engine::SceneObject> welcomeTextGO;  ///< Greets the player until the panel is first closed.
  engine::Ref<engine::Transform> contentTR;        ///< The grid of cards.
  engine::Ref<InventoryPanelActivationButton> panelActivationButton;

  void CloseButton();
  void CloseSpeechBalloon();

  void DebugActivation() { ActivatePanel(true); }
  void DebugAddInventoryElement(InventoryElementType type);

 private:
  void OnCreate() override;
  void OnStart() override;

  /// Null for a kind without an asset.
  std::shared_ptr<InventoryElementScriptable> FindScriptable(InventoryElementType type) const;
  void OnAllTutorialsCompleted();
  void InitializeButton();

  std::vector<std::shared_ptr<InventoryElementScriptable>> elementScriptables;
  std::vector<engine::Ref<InventoryElement>> existElements;
};
