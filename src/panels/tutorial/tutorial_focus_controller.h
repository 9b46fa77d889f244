#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "foundation/state/enums.h"
#include "foundation/state/pause_hold.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

class TutorialFocusPanel;

template <class Step>
struct TutorialWindow {
  Step tutorialStep = Step::None;
  engine::Vec2 focusRectSize;
};

using TutorialFocusAreaInfo = TutorialWindow<TutorialStepType>;
using TutorialExtraFocusAreaInfo = TutorialWindow<TutorialExtraStepType>;

/// Dims the screen but for a window over the step's control, and does what a tap there stands for. The window
/// takes the press, so the control beneath it does not fire. Its home is this object's first child.
class TutorialFocusController final : public engine::Component {
 public:
  std::vector<TutorialFocusAreaInfo> tutorialFocusAreaInfos;
  std::vector<TutorialExtraFocusAreaInfo> tutorialExtraFocusAreaInfos;

  engine::Ref<engine::SceneObject> focusAreaPanel;  ///< Carries a `TutorialFocusPanel`.
  engine::Ref<engine::SceneObject> tapText;
  engine::Ref<engine::SceneObject> girlImage;  ///< Shown with the brick step.

  engine::Ref<engine::RectTransform> focusArea;        ///< The window's frame.
  engine::Ref<engine::RectTransform> focusAreaButton;  ///< The window's tap area.
  engine::Ref<engine::RectTransform> focusAreaBG;      ///< The dimmer.
  engine::Ref<engine::Graphic> focusAreaImage;
  engine::Ref<engine::Graphic> focusAreaButtonImage;
  engine::Ref<engine::Graphic> focusAreaBGImage;
  engine::Ref<engine::Button> bgButton;  ///< Swallows taps outside the window.

  /// Lets the pointer through the dimmer and the window until the step ends.
  void DeactivateRaycast() { SetRaycasts(false); }

 private:
  void OnCreate() override;

  void OnTutorialStepStarted(TutorialStepType step);
  void OnExtraTutorialStepStarted(TutorialExtraStepType step);

  /// Without a target the window only takes that size.
  void Open(engine::Vec2 size, engine::Ref<engine::Transform> target, std::function<void()> onTap);
  void Close();
  void SetFocusParent(engine::Transform& newParent);
  void SetRaycasts(bool on);

  void OnTap(TutorialStepType step);
  void OnTap(TutorialExtraStepType step);

  engine::Ref<TutorialFocusPanel> tutorialFocusPanel;
  engine::Ref<engine::Transform> parent;
  int addWagonCount = 0;
  PauseHold waiting{{.play = false, .interstitial = true}};  ///< No interstitial while the window waits.
};
