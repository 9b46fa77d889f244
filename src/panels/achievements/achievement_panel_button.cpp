/*
 * Collects the rows that have a gift to claim, and pulses the reward and warning icons while that
 * list is not empty. Reports are taken from OnCreate on, before Init wires the click and shows the
 * button.
 */
#include "panels/achievements/achievement_panel_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/state/action_manager.h"
#include "panels/achievements/achievement_element.h"

namespace tween = engine::tween;

void AchievementPanelButton::OnCreate() {
  buttonCanvasGroup->alpha = 0;
  ActionManager::OnAchievementCollectStatusChanged.Add(
      this, &AchievementPanelButton::OnAchievementCollectStatusChanged);

  // Read before the animation exists, so that ShowWarning can restore the authored size.
  missionButtonGODefaultScale = rewardIconTR->LocalScale();
  buttonAnimSequence =
      engine::Sequence(this)
          .Append(
              tween::Scale(rewardIconTR, missionButtonGODefaultScale * 1.1f, 0.4f).Ease(engine::Ease::Linear))
          .Append(tween::Scale(warningIconTR, 1.15f, 0.1f).Ease(engine::Ease::Linear))
          .Loops(engine::kEndless, engine::Loop::Yoyo)
          .RealTime();
  ShowWarning(false);
}

void AchievementPanelButton::Init(engine::Action<> onButtonClick) {
  Object().GetComponent<engine::Button>()->clicked.Set(this, [onButtonClick] {
    onButtonClick();
    ActionManager::AnyButtonClicked();
  });
  ControlButton(true);
}

void AchievementPanelButton::ControlButton(bool shown) {
  buttonCanvasGroup->interactable = shown;
  buttonCanvasGroup->alpha = shown ? 1 : 0;
  Object().SetActive(shown);
}

void AchievementPanelButton::OnAchievementCollectStatusChanged(engine::Ref<AchievementElement> element,
                                                               bool canCollect) {
  // A row past its target repeats its report with each counter step, so the old entry goes first
  // and the row is held once. References to destroyed rows are dropped here too.
  std::erase_if(collectableAchievementElements, [&](const auto& row) { return !row || row == element; });
  if (canCollect) collectableAchievementElements.push_back(element);
  const bool warn = !collectableAchievementElements.empty();
  if (warn != warningIconTR->Object().ActiveSelf()) ShowWarning(warn);
}

void AchievementPanelButton::ShowWarning(bool shown) {
  warningIconTR->Object().SetActive(shown);
  if (shown) return buttonAnimSequence.Play();
  // The pause can fall in mid-swing, with the reward icon between 1 and 1.1 times its size.
  buttonAnimSequence.Pause();
  rewardIconTR->SetLocalScale(missionButtonGODefaultScale);
  warningIconTR->SetLocalScale(engine::Vec3(1));
}
