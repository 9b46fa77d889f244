#pragma once

#include "content/bosses/skeleton.h"
#include "engine/core/delegate.h"

class EnemyAnimatorController;

namespace content::bosses {

/// Animates the skeleton in the manner of its rig, and reports the clips' events to the controller.
/// `onStrike` and `onCast` are raised at the height of the attack and of the spell.
void AddClips(const Skeleton& skeleton, Rig rig, EnemyAnimatorController& controller,
              engine::Action<> onStrike, engine::Action<> onCast);

}  // namespace content::bosses
