/*
 * Plays one shot's movement on the gun's parts, in the style that animType selects. Each part's
 * tween carries the part's hash code as its id, so the next shot can find it.
 */
#include "gameplay/combat/gun_shoot_animator.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace tween = engine::tween;

void GunShootAnimator::Animate() {
  for (const auto& part : animatableParts) {
    const int id = part->HashCode();
    // Finishes the last shot's movement first; fast fire would otherwise start from a displaced
    // part and let it drift.
    tween::Complete(id);
    switch (animType) {
      case GunShootAnimationType::Recoil:
        tween::LocalMoveX(part, animAmount, animTime)
            .Relative()
            .Ease(engine::Ease::Linear)
            .Loops(2, engine::Loop::Yoyo)
            .Id(id);
        break;
      case GunShootAnimationType::Rotate:
        tween::LocalRotate(part, {animAmount, 0, 0}, animTime, tween::RotateMode::AddedLocal).Id(id);
        break;
      case GunShootAnimationType::RocketThrow: {
        part->Object().SetActive(true);
        // The current x is the end of the move: with a rest of 2 and an animAmount of 0.5, the
        // part slides from 1.5 to 2.
        const float rest = part->LocalPosition().x;
        tween::LocalMoveX(part, rest, animTime).From(rest - animAmount).Ease(engine::Ease::OutBack).Id(id);
        break;
      }
    }
  }
  ++shootIndex;
}
