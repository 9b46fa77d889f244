#pragma once

#include "engine/animation/animator.h"
#include "panels/tutorial/tutorial_hand.h"

/// The hand that shows how the shop scrolls.
class ShopHand final : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Transform> hand;

  /// Plays that clip, also during a pause.
  void InitAnim(HandAnimType type) {
    hand->Object().SetActive(true);
    animator->realTime = true;
    animator->Play(engine::EnumName(type));
  }
};
