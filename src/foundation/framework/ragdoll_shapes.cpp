/*
 * Derives collider sizes from the distances between joints: capsules for the limbs, two boxes that
 * meet at the middle spine, and a sphere for the head. `AddColliders` reads the bone tree and
 * `worldUp`, so it has to follow a successful `CheckConsistency`. Each shape is measured in the
 * space of the bone that carries it and laid along one of that bone's axes.
 */
#include "foundation/framework/ragdoll_shapes.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace BroventGames::RagdollShapes {
namespace {

using engine::Bounds;
using engine::Transform;
using engine::Vec3;

// On a tie the earlier axis wins, so equal components give 0.
int IndexOfLargest(Vec3 v) {
  if (v.z > std::max(v.x, v.y)) return 2;
  return v.y > v.x ? 1 : 0;
}

int DominantAxis(Vec3 v) { return IndexOfLargest(glm::abs(v)); }
// Negating the sizes makes the smallest the largest: (0.3, -0.9, 0.2) becomes (-0.3, -0.9, -0.2),
// and the answer is 2.
int SmallestAxis(Vec3 v) { return IndexOfLargest(-glm::abs(v)); }

/// Where a limb ends, in its own space.
Vec3 LimbEnd(const RagdollHelper::BoneInfo& bone) {
  const Transform& anchor = *bone.anchor;
  if (bone.children.size() == 1) return anchor.ToLocalPoint(bone.children[0]->anchor->Position());

  // The last bone of a limb reaches to its furthest finger or toe, or is as long as the one before it.
  Vec3 end = anchor.ToLocalPoint(2.f * anchor.Position() - bone.parent->anchor->Position());
  // Without children the mirrored parent has to do: a knee 0.4 from its hip gets a shin of 0.4.
  if (anchor.ChildCount() == 0) return end;
  Bounds reach;
  anchor.Object().Visit(
      [&](engine::SceneObject& below) { reach.Enclose(anchor.ToLocalPoint(below.Transform().Position())); });
  const int axis = DominantAxis(end);
  // The sign of the estimate tells which side of the bounds the limb points to.
  end[axis] = end[axis] > 0 ? reach.max[axis] : reach.min[axis];
  return end;
}

void AddCapsule(const RagdollHelper::BoneInfo& bone) {
  const Vec3 end = LimbEnd(bone);
  auto& capsule = bone.anchor->Object().AddComponent<engine::CapsuleCollider>();
  capsule.direction = DominantAxis(end);
  const float length = end[capsule.direction];
  // The length keeps its sign here, so the capsule lies on the limb's side of the joint. A length
  // of -0.4 with a radius scale of 0.25 gives a center of -0.2, a height of 0.4 and a radius of
  // 0.1.
  capsule.center[capsule.direction] = length / 2;
  capsule.height = std::abs(length);
  capsule.radius = std::abs(length * bone.radiusScale);
}

/// The box around the hips and the shoulders, half as deep as it is long.
Bounds TrunkBounds(const RagdollHelper& ragdoll, const Transform& space) {
  Bounds bounds = Bounds::Around(space.ToLocalPoint(ragdoll.leftHips->Position()));
  for (const auto& corner : {ragdoll.rightHips, ragdoll.leftArm, ragdoll.rightArm}) {
    bounds.Enclose(space.ToLocalPoint(corner->Position()));
  }
  Vec3 size = bounds.Size();
  // The four joints lie almost in a plane, so the thinnest side is replaced: (0.4, 0.6, 0.05)
  // becomes (0.4, 0.6, 0.3).
  size[SmallestAxis(size)] = size[DominantAxis(size)] / 2;
  return Bounds::Around(bounds.Center(), size);
}

/// Gives `bone` the trunk without what lies above the middle spine, or without what lies below it.
void AddTrunkHalf(const RagdollHelper& ragdoll, const Transform& bone, bool cutBelow) {
  Bounds bounds = TrunkBounds(ragdoll, bone);
  const int axis = DominantAxis(bounds.Size());
  // A bone's axis may point down, so world space decides which corner is higher. With `max` on
  // top, the pelvis lowers `max` to the spine and the middle spine raises `min` to it; otherwise
  // the corners swap.
  const bool maxIsOnTop =
      glm::dot(ragdoll.worldUp, bone.ToWorldPoint(bounds.max) - bone.ToWorldPoint(bounds.min)) > 0;
  (maxIsOnTop != cutBelow ? bounds.max : bounds.min)[axis] =
      bone.ToLocalPoint(ragdoll.middleSpine->Position())[axis];

  auto& box = bone.Object().AddComponent<engine::BoxCollider>();
  box.center = bounds.Center();
  box.size = bounds.Size();
}

void AddHead(const RagdollHelper& ragdoll) {
  auto& sphere = ragdoll.head->Object().AddComponent<engine::SphereCollider>();
  sphere.radius =
      glm::distance(ragdoll.leftArm->Position(), ragdoll.rightArm->Position()) * ragdoll.headColliderRadius;
  // Moved one radius away from the pelvis, so the sphere starts at the head's joint.
  sphere.center = -DirectionAxis(ragdoll.head->ToLocalPoint(ragdoll.pelvis->Position())) * sphere.radius;
}

}  // namespace

// (0.2, -0.7, 0.1) gives (0, -1, 0).
Vec3 DirectionAxis(Vec3 vector) {
  const int axis = DominantAxis(vector);
  Vec3 direction;
  direction[axis] = vector[axis] > 0 ? 1 : -1;
  return direction;
}

void AddColliders(const RagdollHelper& ragdoll) {
  for (const auto& bone : ragdoll.bones) {
    if (bone.colliderType == RagdollHelper::ColliderType::Capsule) AddCapsule(bone);
  }
  AddTrunkHalf(ragdoll, *ragdoll.pelvis, false);
  AddTrunkHalf(ragdoll, *ragdoll.middleSpine, true);
  AddHead(ragdoll);
}

}  // namespace BroventGames::RagdollShapes
