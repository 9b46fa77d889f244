/*
 * Shows one hint at a time in a pulsing box. Each kind of step event searches its own list and
 * hands the result to Show, which closes the box before filling it. Separately, completed wagon
 * upgrades are counted, and the AddWagon hint is shown again with the lower number.
 */
#include "panels/tutorial/tutorial_text.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/state/action_manager.h"
#include "foundation/ui/pop_in.h"
#include "foundation/ui/pulse.h"
#include "panels/tutorial/tutorial_display.h"

namespace {

constexpr float kPulseScale = 1.06f;
constexpr float kPulseSeconds = 0.45f;

}  // namespace

void TutorialText::OnCreate() {
  ActionManager::OnTutorialStepStarted.Add(this, &TutorialText::OnTutorialStepStarted);
  ActionManager::OnExtraTutorialStepStarted.Add(
      this, [this](TutorialExtraStepType step) { Show(FindTutorialInfo(tutorialExtraTextInfos, step)); });
  ActionManager::ActivateFocusTutorialPanel.Add(
      this, [this](TutorialStepType step) { Show(FindTutorialInfo(tutorialFocusPanelTextInfos, step)); });
  OnTutorialClosed(this, [this] { Close(); });
  if (!ActionManager::AllTutorialsCompleted()) {
    ActionManager::IncrementButtonProcessCompleted.Add(this,
                                                       &TutorialText::OnIncrementButtonProcessCompleted);
  }
  text = Object().GetComponentInChildren<engine::Text>();
  image = Object().GetComponent<engine::Image>();
  // Close applies this scale and clears the text, so both have to be set before the first call.
  initialScale = SizeForScreen(Object());
  Close();
}

void TutorialText::OnTutorialStepStarted(TutorialStepType step) {
  Show(FindTutorialInfo(tutorialTextInfos, step));
  if (step != TutorialStepType::AddWagon) return;
  // Show has just put the unformatted text back, so the placeholder is there each time: 2 - 0
  // gives 2, and after one wagon 2 - 1 gives 1.
  text->text = BroventGames::StringExt::FormatWith(text->text, kTutorialWagons - wagonCount);
}

void TutorialText::OnIncrementButtonProcessCompleted(IncrementButtonType type) {
  if (type != IncrementButtonType::AddWagon) return;
  // The second wagon ends the counting, so the refresh below never shows 0.
  if (++wagonCount >= kTutorialWagons) return ActionManager::IncrementButtonProcessCompleted.RemoveAll(this);
  // A tutorial that was resumed at a later step sees its first wagon too.
  const bool adding = ActionManager::CurrentTutorial() == TutorialStepType::AddWagon;
  // Calling the method directly refreshes this box without raising the started event for the other
  // listeners.
  if (adding && Object().ActiveSelf()) OnTutorialStepStarted(TutorialStepType::AddWagon);
}

template <class Step>
void TutorialText::Show(const TutorialHint<Step>* hint) {
  // Otherwise the new pulse would begin at whatever scale the old one had reached, with both
  // running.
  Close();
  if (!hint) return;
  Object().SetActive(true);
  RectTransform().SetAnchors(hint->anchor, hint->anchor);
  RectTransform().SetAnchoredPosition(hint->position);
  text->text = hint->text;
  text->color = hint->textColor;
  image->color = hint->backgroundColor;
  Pulse(Transform(), kPulseScale, kPulseSeconds).Id(HashCode());
}

void TutorialText::Close() {
  engine::tween::Kill(HashCode());
  Transform().SetLocalScale(initialScale);
  Object().SetActive(false);
  text->text.clear();
}
