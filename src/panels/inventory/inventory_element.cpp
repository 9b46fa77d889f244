/*
 * Displays one kind of card and applies level increases to it. Init ties the element to its asset,
 * subscribes it to inventory updates and announces the gifts of a level already saved. An update
 * raises the saved level through the asset, after which SetFields reads it back into the cached
 * level and the visuals.
 */
#include "panels/inventory/inventory_element.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/analytics/report.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/speech_balloon_info.h"
#include "panels/inventory/inventory_element_scriptable.h"

namespace {

constexpr float kNotOwnedAlpha = 0.75f;

}  // namespace

void InventoryElement::Init(std::shared_ptr<InventoryElementScriptable> scriptable) {
  elementScriptable = std::move(scriptable);
  const auto elementButton = Object().GetComponent<engine::Button>();
  elementButton->clicked.Add(this, &InventoryElement::OnClicked);
  ActionManager::UpdateInventoryData.Add(this, &InventoryElement::OnUpdateInventoryData);
  SetFields();
  // SetFields must have run, as it supplies both values. Gifts of a saved level are announced
  // here, and those of later levels by SetElementLevel.
  if (cardActive) ActionManager::OnInventoryGiftEarned(elementScriptable->GiftInfo(cardLevel));
}

void InventoryElement::OnUpdateInventoryData(InventoryElementType type, int levelIncrementAmount) {
  // The elements share this action, so each one picks out its own kind. At the highest level
  // nothing is saved or reported.
  if (type != elementScriptable->ElementType() || elementScriptable->IsReachedToMax()) return;
  elementScriptable->SetElementLevel(levelIncrementAmount);
  SetFields();
  // Comes after SetFields, so the new level is reported: a first card gives 1.
  ReportEvent(fmt::format("inv_{}_{}", BroventSDKUtils::ToDescription(type), cardLevel));
}

void InventoryElement::OnClicked() {
  // A card not owned has nothing to explain, but a click on it still closes a balloon opened
  // elsewhere.
  if (!cardActive) return ActionManager::CloseSpeechBalloon();
  ActionManager::SetSpeechBalloon(Transform(),
                                  {elementScriptable->Title(), elementScriptable->Description(cardLevel)});
}

void InventoryElement::SetFields() {
  cardLevel = elementScriptable->GetLevel();
  cardActive = cardLevel > 0;
  elementFields[0]->SetActive(cardActive);
  elementFields[1]->SetActive(!cardActive);
  canvasGroup->alpha = cardActive ? 1 : kNotOwnedAlpha;
  // Levels below 1 would read as level 1, so the level's look is left unset for a card not owned.
  if (!cardActive) return;
  cardBGImage->overrideSprite = elementScriptable->CardBG(cardLevel);
  iconImage->overrideSprite = elementScriptable->ElementIcon(cardLevel);
  levelTMP->text = BroventGames::StringExt::FormatWith(elementScriptable->LevelTextPrefix(), cardLevel);
}
