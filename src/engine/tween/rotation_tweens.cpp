/*
 * Turns transforms over time, either by angles in degrees or towards a point. Begin stores the
 * starting rotation, and Apply works from that and the progress, not from the rotation it wrote
 * last, so rounding errors do not build up and progress may go backwards or past 1. The functions
 * at the end pick a motion and a space and hand both to StartTween.
 */
#include "engine/tween/tween.h"
#include "engine/tween/tween_list.h"

namespace engine::tween {
namespace {

enum class Space { World, Local };

/// Unlike `Slerp`, it goes on past its ends.
Quat TurnPartly(Quat from, Quat to, double progress) {
  Quat turn = glm::normalize(to * glm::conjugate(from));
  // A quaternion and its negative are the same rotation, but a negative w stands for the long way
  // round: w = -0.5 gives 240 degrees, and its negation gives 120 the other way.
  if (turn.w < 0) turn = -turn;
  const Vec3 axis(turn.x, turn.y, turn.z);
  const double degrees = glm::degrees(2 * std::atan2(glm::length(axis), turn.w));
  return AngleAxis(static_cast<float>(degrees * progress), axis) * from;
}

/// Past a quarter turn about x, angles read back with y and z flipped, and adding to x would turn the object
/// back again. This gives the same rotation's upright angles.
Vec3 UnflippedAngles(Quat rotation) {
  // A turn of (100, 0, 0) can read back as (80, 180, 180). Its z is over 90 degrees from upright,
  // so the last line gives (100, 0, 0) again.
  const Vec3 angles = EulerAngles(rotation);
  if (std::abs(DeltaAngle(0, angles.z)) <= 90) return angles;
  return {180 - angles.x, angles.y - 180, angles.z - 180};
}

class RotateMotion final : public engine::detail::Motion {
 public:
  RotateMotion(Transform& target, Space space, Vec3 degrees, RotateMode mode)
      : target(target), space(space), degrees(degrees), mode(mode) {}

  void Begin(bool relative, std::optional<TweenValue> start) override {
    if (start) Set(Euler(start->As<Vec3>()));
    from = space == Space::World ? target.Rotation() : target.LocalRotation();
    // The shortest way to a relative 270 degrees would be 90 degrees backwards, so relative
    // amounts are run through as angles.
    if (relative && mode == RotateMode::Shortest) mode = RotateMode::Beyond360;
    if (mode != RotateMode::Beyond360) return;
    fromAngles = start ? start->As<Vec3>() : relative ? UnflippedAngles(from) : EulerAngles(from);
    // From here on degrees is an amount in this mode, whether or not the tween is relative: from
    // 30 to 390 leaves 360, one full turn.
    if (!relative) degrees -= fromAngles;
  }

  void Apply(double progress) override {
    // Whole turns are dropped in double precision before narrowing to float: 1080 degrees at
    // progress 0.5 is 540, which becomes 180.
    const Vec3 turned(glm::mod(glm::dvec3(degrees) * progress, 360.0));
    switch (mode) {
      case RotateMode::Shortest:
        return Set(TurnPartly(from, Euler(degrees), progress));
      case RotateMode::Beyond360:
        return Set(Euler(fromAngles + turned));
      case RotateMode::AddedLocal:
        return Set(from * Euler(turned));
      case RotateMode::AddedWorld: {
        const auto parent = target.Parent();
        // A world turn must be carried into the parent's frame before it can act on a local
        // rotation. The parent is read at each step, so the axes stay the world's even while it
        // turns.
        const Quat frame = space == Space::Local && parent ? parent->Rotation() : Quat();
        return Set(glm::conjugate(frame) * Euler(turned) * frame * from);
      }
    }
  }

 private:
  void Set(Quat rotation) {
    space == Space::World ? target.SetRotation(rotation) : target.SetLocalRotation(rotation);
  }

  Transform& target;
  Space space;
  Vec3 degrees;
  RotateMode mode;
  Quat from;
  Vec3 fromAngles;
};

class LookAtMotion final : public engine::detail::Motion {
 public:
  LookAtMotion(Transform& target, Vec3 point, Turn turn) : target(target), point(point), turn(turn) {}

  void Begin(bool relative, std::optional<TweenValue> start) override {
    from = start ? Euler(start->As<Vec3>()) : target.Rotation();
    // The position is read once, so moving the target later does not change where it turns. A
    // relative point serves as the direction itself.
    Vec3 direction = relative ? point : point - target.Position();
    if (turn == Turn::YawOnly) direction.y = 0;
    // There may be no direction left, as with YawOnly and a point straight above. The target then
    // keeps its starting rotation.
    to = Normalized(direction) == Vec3() ? from : LookRotation(direction);
  }

  void Apply(double progress) override { target.SetRotation(TurnPartly(from, to, progress)); }

 private:
  Transform& target;
  Vec3 point;
  Turn turn;
  Quat from;
  Quat to;
};

}  // namespace

using engine::detail::StartTween;

Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode) {
  return StartTween<RotateMotion>(*target, seconds, Space::World, degrees, mode);
}

Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode) {
  return StartTween<RotateMotion>(*target, seconds, Space::Local, degrees, mode);
}

Tween Rotate(Ref<Transform> target, Quat end, float seconds) {
  // The end goes through angles because RotateMotion takes degrees; the default mode, Shortest,
  // rebuilds a rotation from them.
  return Rotate(target, EulerAngles(end), seconds);
}

Tween LookAt(Ref<Transform> target, Vec3 point, float seconds, Turn turn) {
  return StartTween<LookAtMotion>(*target, seconds, point, turn);
}

}  // namespace engine::tween
