#pragma once

#include "engine/scene/rect_transform.h"
#include "foundation/state/enums.h"

/// The controls that the tutorial's steps are about.
namespace TutorialTarget {

/// Empty for a step without a control.
engine::Ref<engine::Transform> Of(TutorialStepType step);
engine::Ref<engine::Transform> Of(TutorialExtraStepType step);

/// Where the hand points on the step's control: an upgrade button's picture, so that the hand, which reaches
/// down and to the right of its fingertip, leaves the button's level and price readable.
engine::Ref<engine::Transform> FingertipOf(TutorialStepType step);

/// Makes `marker` a child that lies on the middle of `target`, which may be hidden or still popping in.
void Attach(engine::Transform& marker, engine::Transform& target);

/// The price on the step's button; 0 without one, and before the button has first been shown.
int Price(TutorialStepType step);

/// Gives the player that price if the money is short of it.
void GuaranteePrice(TutorialStepType step);

}  // namespace TutorialTarget
