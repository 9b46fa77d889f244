/*
 * Turns game events into a single mode number on the animator. The start of the run asks for
 * walking, and movement changes ask for idle or walking, all through `Play`. The animation speed
 * is set once, from the settings as they are at the start.
 */
#include "gameplay/level/player/player_animator_controller.h"

#include "engine/animation/animator.h"
#include "extension/float_ext.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/game_manager.h"

namespace {

/// At this forward speed the animation runs at its fastest; at rest, at its normal pace.
constexpr float kBriskSpeed = 7;
constexpr float kFastestAnimation = 3;

}  // namespace

void PlayerAnimatorController::OnStart() {
  Play(AnimationType::Idle);
  GameManager::Instance().GameStart.Add(this, &PlayerAnimatorController::Initialize);
  ActionManager::OnPlayerMovementStatusChanged.Add(this,
                                                   &PlayerAnimatorController::OnPlayerMovementStatusChanged);
  // Maps speeds from 0 to 7 onto paces from 1 to 3: a forward speed of 3.5 gives 2.
  animator->SetFloat(
      ConstantUtils::ANIM_SPEED,
      BroventGames::FloatExt::Remap(movementSettings->ForwardSpeed(), 0, kBriskSpeed, 1, kFastestAnimation));
}

void PlayerAnimatorController::OnPlayerMovementStatusChanged(MovementStatus status) {
  if (status == MovementStatus::Idle) Play(AnimationType::Idle);
  if (status == MovementStatus::Walking) Play(AnimationType::Walking);
}

void PlayerAnimatorController::Play(AnimationType type) {
  if (type == activeAnimationType) return;
  activeAnimationType = type;
  // The animator receives the enum's number, so renumbering `AnimationType` changes which mode
  // plays.
  animator->SetInt(ConstantUtils::ANIM_MODE, static_cast<int>(type));
}
