#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/transform.h"
#include "foundation/state/enums.h"

namespace engine {
class Animator;
}

/// The hand's clips, by name.
ENGINE_ENUM(HandAnimType, (Click, 0), (Drag, 1), (TapTap, 2), (Scroll, 3), (Wait, 4), (Pinch, 5));

/// Points at whatever the tutorial's step asks the player to touch.
class TutorialHand final : public engine::Component {
 public:
  engine::Ref<engine::Transform> hand;  ///< Its fingertip is at its position. Not this component's object.
  engine::Ref<engine::Animator> handAnim;

  /// Drags between the places where two things of the world are seen; over and over without `onComplete`.
  void StartDragHand(engine::Ref<engine::Transform> start, engine::Ref<engine::Transform> end,
                     engine::Action<> onComplete = {});

 private:
  void OnCreate() override;

  void OnTutorialStepStarted(TutorialStepType step);
  void OnExtraTutorialStepStarted(TutorialExtraStepType step);
  void PointAt(engine::Ref<engine::Transform> target);
  void Show(HandAnimType clip);
  void Close();

  engine::Ref<engine::Transform> parent;  ///< The hand's home.
};
