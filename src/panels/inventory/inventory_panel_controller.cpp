/*
 * Builds the inventory's cards and controls when its button appears. OnCreate loads the assets and
 * offers lookups to other code, and OnStart then creates one element for each listed kind that has
 * an asset. The button is set up either when the first card is introduced, through ActionManager,
 * or once the tutorials are completed for a player who already had that introduction.
 */
#include "panels/inventory/inventory_panel_controller.h"

#include <algorithm>

#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/gates.h"
#include "foundation/state/pref_manager.h"
#include "panels/inventory/inventory_element.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "panels/inventory/inventory_panel_activation_button.h"

InventoryPanelController::InventoryPanelController() : PausingPopUp({}, {.offers = true}) {}

void InventoryPanelController::OnCreate() {
  PausingPopUp::OnCreate();
  elementScriptables = engine::resources::LoadAll<InventoryElementScriptable>(
      ConstantUtils::INVENTORY_ELEMENTS_SCRIPTABLE_PATH);
  ActionManager::GetInventoryElementScriptable.Set(this, &InventoryPanelController::FindScriptable);
  ActionManager::InventoryActivationButton.Set(this, [this] { return panelActivationButton; });
  ActionManager::InitializeInventoryActivationButton.Add(this, &InventoryPanelController::InitializeButton);
}

void InventoryPanelController::OnStart() {
  // The remote list decides which kinds get a card and in what order they are created. A kind
  // without an asset is skipped.
  for (const InventoryElementType type : RemoteManager::Instance().InventoryFunnel()) {
    const auto scriptable = FindScriptable(type);
    if (!scriptable) continue;
    engine::SceneObject& object = inventoryElementPrefab.Instantiate(contentTR);
    object.SetName(scriptable->name + "Card");
    existElements.push_back(object.GetComponent<InventoryElement>());
    // Init subscribes the element and announces its saved gifts, so this happens at the start and
    // not when the panel is first opened.
    existElements.back()->Init(scriptable);
  }
  WhenTutorialsCompleted({this, &InventoryPanelController::OnAllTutorialsCompleted});
}

void InventoryPanelController::CloseButton() {
  ActivatePanel(false);
  CloseSpeechBalloon();
  welcomeTextGO->SetActive(false);
}

void InventoryPanelController::CloseSpeechBalloon() { ActionManager::CloseSpeechBalloon(); }

void InventoryPanelController::DebugAddInventoryElement(InventoryElementType type) {
  // Takes the same way as a card that lands, so the level is saved and its gifts are announced.
  ActionManager::UpdateInventoryData(type, 1);
}

std::shared_ptr<InventoryElementScriptable> InventoryPanelController::FindScriptable(
    InventoryElementType type) const {
  const auto found = std::ranges::find(elementScriptables, type, &InventoryElementScriptable::ElementType);
  return found == elementScriptables.end() ? nullptr : *found;
}

void InventoryPanelController::OnAllTutorialsCompleted() {
  // CardPanel sets this flag when it introduces the inventory. Until then the button stays hidden.
  if (!PrefManager::IsCardPanelActive()) return;
  welcomeTextGO->SetActive(false);
  InitializeButton();
}

void InventoryPanelController::InitializeButton() {
  panelActivationButton->Init({this, [this] { ActivatePanel(true); }});
}
