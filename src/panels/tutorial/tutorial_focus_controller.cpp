/*
 * Moves a tappable window onto the control of the current step and runs that step's action when it
 * is tapped. A started event looks up the step's entry; Open then sizes the window, stores the tap
 * action and makes the frame and tap area children of the control. A tap comes back through the
 * focus panel to one of the OnTap overloads. Close undoes the move and drops the action, so
 * OnCreate has to record the home parent before the first event arrives.
 */
#include "panels/tutorial/tutorial_focus_controller.h"

#include "engine/ui/press_guard.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/collection/star_info_panel.h"
#include "panels/inventory/inventory_panel_activation_button.h"
#include "panels/tutorial/tutorial_display.h"
#include "panels/tutorial/tutorial_focus_panel.h"
#include "panels/tutorial/tutorial_target.h"

namespace {

using Step = TutorialStepType;
using ExtraStep = TutorialExtraStepType;

constexpr float kBrickDimmerAlpha = 0.35f;

}  // namespace

void TutorialFocusController::OnCreate() {
  tutorialFocusPanel = focusAreaPanel->GetComponent<TutorialFocusPanel>();
  parent = Transform().Child(0);
  bgButton->clicked.Add(this, [] {});

  ActionManager::OnTutorialStepStarted.Add(this, &TutorialFocusController::OnTutorialStepStarted);
  ActionManager::OnExtraTutorialStepStarted.Add(this, &TutorialFocusController::OnExtraTutorialStepStarted);
  OnTutorialClosed(this, [this] { Close(); });
  ActionManager::ActivateFocusTutorialPanel.Add(this, [this](Step step) {
    if (!FindTutorialInfo(tutorialFocusAreaInfos, step)) Close();
  });
}

void TutorialFocusController::OnTutorialStepStarted(Step step) {
  const auto* info = FindTutorialInfo(tutorialFocusAreaInfos, step);
  if (!info) return Close();
  Open(info->focusRectSize, TutorialTarget::Of(step), [this, step] { OnTap(step); });
}

void TutorialFocusController::OnExtraTutorialStepStarted(ExtraStep step) {
  const auto* info = FindTutorialInfo(tutorialExtraFocusAreaInfos, step);
  if (!info) return Close();
  if (step == ExtraStep::BrickArea) {
    girlImage->SetActive(true);
    focusAreaBGImage->color.a = kBrickDimmerAlpha;
  }
  Open(info->focusRectSize, TutorialTarget::Of(step), [this, step] { OnTap(step); });
}

void TutorialFocusController::Open(engine::Vec2 size, engine::Ref<engine::Transform> target,
                                   std::function<void()> onTap) {
  focusArea->SetSize(size);
  focusAreaButton->SetSize(size);
  // Without a target the tap action, the parent and the pause hold stay as they were.
  if (!target) return;
  tapText->SetActive(false);
  tutorialFocusPanel->OnFocusAreaButtonClicked.Set(this, std::move(onTap));
  SetFocusParent(*target);
  focusAreaPanel->SetActive(true);
  if (const auto guard = focusAreaButton->Object().GetComponent<engine::PressGuard>()) guard->Reshow();
  waiting.Set(true);
}

void TutorialFocusController::Close() {
  waiting.Set(false);
  focusAreaPanel->SetActive(false);
  girlImage->SetActive(false);
  tutorialFocusPanel->OnFocusAreaButtonClicked.Clear();
  // The frame and tap area may be children of a step's control by now, and would stay in its
  // hierarchy if they were not sent home.
  SetFocusParent(*parent);
  focusArea->SetSiblingIndex(0);
  SetRaycasts(true);
}

void TutorialFocusController::SetFocusParent(engine::Transform& newParent) {
  TutorialTarget::Attach(*focusArea, newParent);
  TutorialTarget::Attach(*focusAreaButton, newParent);
}

void TutorialFocusController::SetRaycasts(bool on) {
  for (const auto& image : {focusAreaBGImage, focusAreaImage, focusAreaButtonImage})
    image->raycastTarget = on;
}

void TutorialFocusController::OnTap(Step step) {
  switch (step) {
    case Step::AddWagon:
      // Where a merge takes more wagons than usual, the step could not end without further ones.
      if (addWagonCount >= kTutorialWagons && ActionManager::HasMergeableWagon()) return;
      // With two wagons to give, the first two taps find counts 0 and 1 and pass; a third passes
      // only while nothing can be merged.
      ++addWagonCount;
      ActionManager::ClickIncrementButton(IncrementButtonType::AddWagon);
      return TutorialTarget::GuaranteePrice(step);
    case Step::MergeWagon:
      // A step that starts with the run finds no price on its button yet, and so has guaranteed nothing.
      TutorialTarget::GuaranteePrice(step);
      PrefManager::ChangeMoney(-TutorialTarget::Price(step));
      return ActionManager::ClickIncrementButton(IncrementButtonType::Merge);
    case Step::AddMoreWagon:
      ActionManager::ClickIncrementButton(IncrementButtonType::AddWagon);
      // Completion comes first: the manager ignores it for a step that is no longer current, and
      // it would close a window just opened for the next step.
      ActionManager::OnTutorialStepCompleted(step);
      return ActionManager::OnTutorialStepStarted(Step::AutoTap);
    default:
      return;
  }
}

void TutorialFocusController::OnTap(ExtraStep step) {
  if (step == ExtraStep::ClickInventory) {
    // Completing the step closes the window, so the frame has left the button before the button's
    // own action runs.
    ActionManager::OnExtraTutorialStepCompleted(step);
    return ActionManager::InventoryActivationButton()->OnButtonClicked();
  }
  // Only BrickArea gets here, as Open stores no tap action for a step without a target. A short
  // brick count is raised to exactly the price.
  const auto starPanel = ActionManager::GetStarInfoPanel();
  if (PrefManager::BrickCount() < starPanel->Price()) PrefManager::SetBrickCount(starPanel->Price());
  ActionManager::OnExtraTutorialStepCompleted(step);
  starPanel->OnPointerDown({});
}
