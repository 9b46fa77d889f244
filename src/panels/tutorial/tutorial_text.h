#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

template <class Step>
struct TutorialHint {
  Step tutorialStep = Step::None;
  std::string text;  ///< For `AddWagon`, {0} stands for the wagons that are still to be added.
  engine::Color textColor = engine::kWhite;
  engine::Color backgroundColor = engine::kBlack;
  engine::Vec2 anchor{0.5f};  ///< The point of the parent from which `position` counts.
  engine::Vec2 position;
};

using TutorialTextInfo = TutorialHint<TutorialStepType>;
using TutorialExtraTextInfo = TutorialHint<TutorialExtraStepType>;

/// The pulsing box that says what a step asks for. Its object is an image with a text below it.
class TutorialText final : public engine::Component {
 public:
  std::vector<TutorialTextInfo> tutorialTextInfos;
  std::vector<TutorialExtraTextInfo> tutorialExtraTextInfos;
  std::vector<TutorialTextInfo> tutorialFocusPanelTextInfos;  ///< For `ActivateFocusTutorialPanel`.

 private:
  void OnCreate() override;

  void OnTutorialStepStarted(TutorialStepType step);
  void OnIncrementButtonProcessCompleted(IncrementButtonType type);

  /// Closes the box when there is no hint.
  template <class Step>
  void Show(const TutorialHint<Step>* hint);
  void Close();

  engine::Ref<engine::Text> text;
  engine::Ref<engine::Image> image;
  engine::Vec3 initialScale{1};
  int wagonCount = 0;
};
