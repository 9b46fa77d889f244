#include "engine/render/virtual_camera.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

constexpr float kSettleSeconds = 0.15f;

/// Far less than a pixel.
constexpr float kRestingDistance = 0.002f;

/// Where a damped move stands after this frame. It comes to a true rest, since a view that creeps has to be
/// drawn whole.
Vec3 Damped(Vec3 from, Vec3 to, float seconds) {
  if (seconds <= 0 || glm::distance(from, to) < kRestingDistance) return to;
  return glm::mix(to, from, std::exp(-static_cast<float>(time::RealFrameDelta()) / seconds));
}

/// Pushes the four side planes of a view outwards until they hold every sphere, and finds where they meet.
/// All is in the camera's space; `low` and `high` are the planes' slopes.
class ViewFit {
 public:
  ViewFit(Vec2 low, Vec2 high) : low(low), high(high) {}

  bool Empty() const { return lowReach.x == kFar; }

  void Hold(Vec3 center, float radius) {
    lowReach = glm::min(lowReach, Vec2(center) - low * center.z - radius * glm::sqrt(1.f + low * low));
    highReach = glm::max(highReach, Vec2(center) - high * center.z + radius * glm::sqrt(1.f + high * high));
  }

  Vec3 Eye(Vec2 alignment) const {
    const Vec2 depths = (lowReach - highReach) / (high - low);
    const float z = std::min(depths.x, depths.y);
    return {glm::mix(lowReach + low * z, highReach + high * z, alignment), z};
  }

 private:
  static constexpr float kFar = std::numeric_limits<float>::max();

  Vec2 low;
  Vec2 high;
  Vec2 lowReach{kFar};
  Vec2 highReach{-kFar};
};

}  // namespace

void VirtualCamera::OnLateFrame() {
  if (follow) Transform().SetPosition(follow->Position() + follow->ToWorldDirection(followOffset));
  if (lookAt) Transform().LookAt(lookAt->Position());

  const Ref<Camera> output = camera ? camera : Camera::Main();
  if (!output) return;
  output->fieldOfView = fixedLens ? fieldOfView : std::max(fieldOfView, framing.minimumFieldOfView);
  Place(*output, Transform().Position() + Transform().ToWorldDirection(FramingShift(*output)));
}

Vec3 VirtualCamera::FramingShift(const Camera& output) {
  const Vec2 half = output.HalfExtentAt(1);
  ViewFit fit((framing.viewport.Min() * 2.f - 1.f) * half, (framing.viewport.Max() * 2.f - 1.f) * half);
  const auto toLocal = [this](Vec3 point) {
    return Transform().ToLocalDirection(point - Transform().Position());
  };

  for (const auto& [target, radius] : framing.targets) {
    if (target) fit.Hold(toLocal(target->Position()), radius);
  }

  if (fit.Empty()) {
    shift.reset();
  } else {
    const Vec3 eye = fit.Eye(framing.alignment);
    shift = Damped(shift.value_or(eye), eye, framing.damping);
  }
  return shift.value_or(Vec3());
}

void VirtualCamera::Place(const Camera& output, Vec3 position) const {
  engine::Transform& own = output.Transform();
  engine::Transform& mount = own.Parent() ? *own.Parent() : own;
  if (&mount != &own) {
    own.SetLocalPosition(MoveTowards({}, Damped(own.LocalPosition(), {}, kSettleSeconds), leash));
  }
  const Quat rotation = Transform().Rotation();
  mount.SetPosition(position);
  mount.SetRotation(rotation);
}

}  // namespace engine
