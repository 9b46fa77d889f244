/*
 * Maps a tutorial step to its button, and derives from that the transform to frame, the spot for
 * the hand, and the price. The button is looked up on each call, so an empty lookup gives an empty
 * transform or price 0. Callers have to check the transform before they use it.
 */
#include "panels/tutorial/tutorial_target.h"

#include "engine/ui/image.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/upgrades/increment_button.h"
#include "panels/collection/star_info_panel.h"
#include "panels/inventory/inventory_panel_activation_button.h"

namespace TutorialTarget {
namespace {

engine::Ref<IncrementButton> ButtonOf(TutorialStepType step) {
  switch (step) {
    case TutorialStepType::AddWagon:
    case TutorialStepType::AddMoreWagon:
      return ActionManager::GetIncrementButton(IncrementButtonType::AddWagon);
    case TutorialStepType::MergeWagon:
      return ActionManager::GetIncrementButton(IncrementButtonType::Merge);
    default:
      return {};
  }
}

}  // namespace

engine::Ref<engine::Transform> Of(TutorialStepType step) {
  const auto button = ButtonOf(step);
  return button ? &button->Transform() : nullptr;
}

engine::Ref<engine::Transform> FingertipOf(TutorialStepType step) {
  const auto button = ButtonOf(step);
  if (!button) return nullptr;
  return button->iconImage ? &button->iconImage->Transform() : &button->Transform();
}

engine::Ref<engine::Transform> Of(TutorialExtraStepType step) {
  switch (step) {
    case TutorialExtraStepType::ClickInventory:
      return ActionManager::InventoryActivationButton()->Transform();
    case TutorialExtraStepType::BrickArea:
      return ActionManager::GetStarInfoPanel()->Transform();
    default:
      return {};
  }
}

void Attach(engine::Transform& marker, engine::Transform& target) {
  // Keep::Local leaves the marker's own scale as it is, now relative to the new parent; only the
  // position is reset below.
  marker.SetParent(target, engine::Keep::Local);
  marker.RectTransform().SetAnchoredPosition3D({});
}

int Price(TutorialStepType step) {
  const auto button = ButtonOf(step);
  return button ? button->Price() : 0;
}

void GuaranteePrice(TutorialStepType step) {
  const int price = Price(step);
  // The whole price is added, not the difference: 30 with a price of 50 becomes 80.
  if (PrefManager::GetMoney() < price) PrefManager::ChangeMoney(price);
}

}  // namespace TutorialTarget
