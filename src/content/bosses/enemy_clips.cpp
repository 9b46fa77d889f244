/*
 * Writes the animation clips of an enemy by moving the joints of its skeleton, with gaits and
 * blows chosen by its rig. AddClips makes the animator on the skeleton's topmost joint and fills
 * one clip for each of six animation types. Attacks and spells also carry two events: the climax,
 * which plays the effect and tells the controller that the moment has come, and the end, which
 * tells it that the clip is complete. Poses are turns in degrees, and key times are shares of the
 * clip, so lengths can change without touching the keys.
 */
#include "content/bosses/enemy_clips.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "foundation/state/constant_utils.h"
#include "gameplay/enemies/enemy_animator_controller.h"

namespace content::bosses {
namespace {

using engine::AnimationClip;
using engine::Ease;
using Keys = std::vector<AnimationClip::Key>;

// An attack of 1.1 seconds strikes at about 0.6, and a spell of 1.5 at about 0.83. The event and
// the poses of Blow share this number, so they stay together.
constexpr float kClimax = 0.55f;  ///< Of an attack and of a spell, as a share of the clip.
// Half a cycle of delay, so that one limb swings forward while its partner swings back.
constexpr float kOpposite = 0.5f;

/// Slowly to one pose, in a snap to the other for the climax, and back to rest.
Keys Blow(Vec3 windUp, Vec3 strike) {
  // The strike is given twice, at 0.55 and 0.7, which holds the pose for a moment before the
  // return.
  return {{0.42f, windUp}, {kClimax, strike, Ease::InQuad}, {0.7f, strike}};
}

/// The same turn on the right and, mirrored, on the left.
void TurnBoth(AnimationClip& clip, Skeleton::Joint left, Skeleton::Joint right, Keys keys) {
  clip.Turn(right, keys);
  // Mirroring across the middle keeps the pitch and flips yaw and roll: (-20, 40, 0) becomes (-20,
  // -40, 0). The right joint has its own copy of the keys by now.
  for (auto& key : keys) key.value *= Vec3(1, -1, -1);
  clip.Turn(left, std::move(keys));
}

void Idle(AnimationClip& clip, const Skeleton& s, Rig rig) {
  clip.Looping()
      .Breathe(s.body, {-0.02f, 0.04f, -0.02f})
      .Swing(s.head, {0, 10, 3})
      .Swing(s.tail, {0, 12, 8}, 2);
  // A quadruped's arms are its forelegs, which must stay on the ground while it rests.
  if (rig != Rig::Quadruped) clip.Swing(s.rightArm, {0, 0, 7}).Swing(s.leftArm, {0, 0, -7});
  if (rig == Rig::Floater) clip.Bob(s.whole, {0, 0.2f, 0});
}

void Walk(AnimationClip& clip, const Skeleton& s, Rig rig) {
  // Swings two limbs by the same angle, the second half a cycle late. Passing the left leg first
  // and then the right arm first makes opposite corners move together.
  const auto stride = [&](Skeleton::Joint first, Skeleton::Joint second, float degrees) {
    clip.Swing(first, {degrees, 0, 0}).Swing(second, {degrees, 0, 0}, 1, kOpposite);
  };
  clip.Looping();
  switch (rig) {
    case Rig::Biped:
      stride(s.leftLeg, s.rightLeg, 38);
      stride(s.rightArm, s.leftArm, 24);
      clip.Swing(s.body, {0, 7, 6})
          .Bob(s.body, {0, 0.1f, 0}, 2)
          .Swing(s.head, {0, -5, -4})
          .Swing(s.tail, {0, 25, 0});
      break;
    case Rig::Quadruped:
      stride(s.leftLeg, s.rightLeg, 32);
      stride(s.rightArm, s.leftArm, 32);
      clip.Bob(s.body, {0, 0.08f, 0}, 2).Swing(s.head, {6, 0, 0}, 2).Swing(s.tail, {0, 0, 35}, 2);
      break;
    case Rig::Floater:
      stride(s.rightArm, s.leftArm, 12);
      clip.Turn(s.body, {{0, {8, 0, 0}}})
          .Bob(s.whole, {0, 0.25f, 0})
          .Swing(s.body, {0, 0, 6}, 1, 0.25f)
          .Swing(s.tail, {0, 35, 0});
      break;
    case Rig::Crawler:
      stride(s.rightArm, s.leftArm, 14);
      // Sweep and lift both run twice a loop, the lift a quarter of a cycle late, so the feet go
      // round instead of back and forth on one line.
      for (const auto& side : {s.leftLeg, s.rightLeg})
        clip.Swing(side, {0, 15, 0}, 2).Swing(side, {0, 0, 7}, 2, 0.25f);
      clip.Swing(s.body, {3, 0, 6}).Swing(s.head, {0, 0, -10}).Swing(s.tail, {0, 0, 12}, 1, 0.25f);
      break;
  }
}

void Attack(AnimationClip& clip, const Skeleton& s, Rig rig) {
  // All rigs draw back by 0.3 and lunge to 0.5, stretching and then squashing; the switch adds
  // what the body and limbs do.
  clip.Move(s.whole, Blow({0, 0, -0.3f}, {0, 0, 0.5f}))
      .Scale(s.whole, Blow({0.94f, 1.1f, 0.94f}, {1.1f, 0.9f, 1.1f}))
      .Turn(s.head, Blow({-18, 0, 0}, {8, 0, 0}));
  switch (rig) {
    case Rig::Biped:
    case Rig::Floater:
      clip.Turn(s.body, Blow({-18, 20, 0}, {22, -15, 0}));
      clip.Turn(s.rightArm, Blow({-95, 0, 15}, {25, -30, 0}))
          .Turn(s.leftArm, Blow({-70, 0, -20}, {-25, 0, 0}));
      break;
    case Rig::Quadruped:
      clip.Turn(s.body, Blow({-30, 0, 0}, {6, 0, 0}));
      TurnBoth(clip, s.leftArm, s.rightArm, Blow({-45, 0, 10}, {-25, 0, 0}));
      break;
    case Rig::Crawler:
      clip.Turn(s.body, Blow({-18, 0, 0}, {20, 0, 0})).Turn(s.tail, Blow({-20, 0, 0}, {32, 0, 0}));
      TurnBoth(clip, s.leftArm, s.rightArm, Blow({-20, 40, 0}, {-20, -25, 0}));
      break;
  }
}

/// Crouches, leaps with its arms spread, and twirls.
void Cast(AnimationClip& clip, const Skeleton& s) {
  // The leap starts at 0.42, when the crouch is deepest, peaks at 0.66 and lands at 0.9. The turn
  // is held at 360 until the end, or it would unwind on its way back to rest.
  clip.Scale(s.whole, Blow({1.18f, 0.76f, 1.18f}, {0.98f, 1.14f, 0.98f}))
      .Move(s.whole, {{0.42f, {}}, {0.66f, {0, 1.3f, 0}, Ease::OutQuad}, {0.9f, {}, Ease::InQuad}})
      .Turn(s.whole, {{0.42f, {}}, {0.9f, {0, 360, 0}}, {1, {0, 360, 0}}})
      .Turn(s.head, Blow({15, 0, 0}, {-20, 0, 0}));
  TurnBoth(clip, s.leftArm, s.rightArm, Blow({0, -25, -10}, {-15, 0, 55}));
}

void Die(AnimationClip& clip, const Skeleton& s) {
  // It falls on its back by 0.6 and lies there; only from 0.7 does it shrink to nothing.
  clip.Turn(s.whole, {{0.6f, {-85, 0, 0}, Ease::OutBounce}, {1, {-85, 0, 0}}})
      .Scale(s.whole, {{0.7f, Vec3(1)}, {1, Vec3(0), Ease::InBack}});
}

}  // namespace

void AddClips(const Skeleton& skeleton, Rig rig, EnemyAnimatorController& controller,
              engine::Action<> onStrike, engine::Action<> onCast) {
  auto& animator = skeleton.whole->Object().AddComponent<engine::Animator>();
  animator.selector = ConstantUtils::ANIM_MODE;
  const auto add = [&](AnimationType type, float seconds) -> AnimationClip& {
    // The clip's number is the value of its type, which the animator compares with the parameter
    // named by ANIM_MODE.
    return animator.Add(engine::EnumName(type), seconds, static_cast<int>(type));
  };
  const auto addAction = [&](AnimationType type, float seconds, engine::Action<> climax) -> AnimationClip& {
    // The controller's call joins the effect's action, so both happen at one instant. It is added
    // even to an empty action, so an enemy without an effect still reports its climax.
    climax.Add(controller, [&controller, type] { controller.OnAnimationFramePassed(type); });
    return add(type, seconds).Event(kClimax, std::move(climax)).Event(1, {controller, [&controller, type] {
                                                                            controller.OnAnimationCompleted(
                                                                                type);
                                                                          }});
  };

  Idle(add(AnimationType::Idle, 1.8f), skeleton, rig);
  Walk(add(AnimationType::Walking, 1), skeleton, rig);
  Attack(addAction(AnimationType::Attack, 1.1f, std::move(onStrike)), skeleton, rig);
  Cast(addAction(AnimationType::CastSpell, 1.5f, std::move(onCast)), skeleton);
  Die(add(AnimationType::Die, 1.2f), skeleton);
  // Grows from nothing and overshoots a little before it settles at full size.
  add(AnimationType::Spawn, 0.4f).Scale(skeleton.whole, {{0, Vec3(0)}, {1, Vec3(1), Ease::OutBack}});
}

}  // namespace content::bosses
