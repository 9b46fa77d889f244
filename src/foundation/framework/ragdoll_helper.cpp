/*
 * Builds a physics ragdoll on a skeleton and switches it between simulated and animated.
 * `OnCreate` finds the transforms, and `CheckConsistency` turns them into the `bones` tree from
 * which every build step reads. `CreateRagdoll` then strips old physics and adds colliders,
 * bodies, joints and masses, in that order. `UpdateRagdollStatus`, `ForceRagdoll` and
 * `DeleteRagdoll` work on the finished components and need no fresh check.
 */
#include "foundation/framework/ragdoll_helper.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "extension/component_ext.h"
#include "extension/transform_ext.h"
#include "foundation/framework/ragdoll_shapes.h"

namespace BroventGames {
namespace {

using engine::CharacterJoint;
using engine::Collider;
using engine::Ref;
using engine::RigidBody;
using engine::Vec3;
using RagdollShapes::DirectionAxis;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

/// The one bone that is pushed has to take all the others along.
constexpr float kMaxPushSpeed = 40;

template <class T>
void DestroyAll(const std::vector<Ref<T>>& components) {
  for (const auto& component : components) engine::DestroyNow(component);
}

/// At once, so that no search takes the old parts for the new.
void RemovePhysics(const engine::SceneObject& root) {
  // Joints go first, since they are attached to the bodies removed next.
  DestroyAll(root.GetComponentsInChildren<CharacterJoint>(engine::Inactive::Include));
  DestroyAll(root.GetComponentsInChildren<RigidBody>(engine::Inactive::Include));
  DestroyAll(root.GetComponentsInChildren<Collider>(engine::Inactive::Include));
}

// Empty for an empty bone, so callers can test the part alone.
template <class T>
Ref<T> PartOf(Ref<engine::Transform> bone) {
  return bone ? bone->Object().GetComponent<T>() : nullptr;
}

// Adds up depth first and leaves in each bone the mass of its whole branch. Every bone in the tree
// needs a body by now, since its mass is read without a check.
float SumMasses(RagdollHelper::BoneInfo& bone) {
  bone.summedMass = PartOf<RigidBody>(bone.anchor)->Mass();
  for (RagdollHelper::BoneInfo* child : bone.children) bone.summedMass += SumMasses(*child);
  return bone.summedMass;
}

}  // namespace

/// One jointed bone, or a left and a right one.
struct RagdollHelper::BoneRow {
  std::string name;
  // The left one comes first where there are two.
  std::vector<Ref<engine::Transform>> anchors;
  // Given without a side; `AddBone` finds the parent on the matching side.
  std::string parent;
  Vec3 twistAxis;
  Vec3 swingAxis;
  float minLimit;
  float maxLimit;
  float swingLimit;
  ColliderType colliderType;
  float radiusScale;
  // A relative weight, used as a provisional mass until `CalculateMasses` scales it.
  float density;
};

void RagdollHelper::OnCreate() {
  const auto find = [this](const std::string& bone) {
    return TransformExt::FindDeepChild(Transform(), "mixamorig:" + bone);
  };
  const auto hips = find("Hips");
  // Without hips the references stay as they were. With hips they are all replaced, and
  // `CheckConsistency` reports any that came back empty.
  if (!hips) return;
  pelvis = hips;
  leftHips = find("LeftUpLeg");
  leftKnee = find("LeftLeg");
  leftFoot = find("LeftFoot");
  rightHips = find("RightUpLeg");
  rightKnee = find("RightLeg");
  rightFoot = find("RightFoot");
  leftArm = find("LeftArm");
  leftElbow = find("LeftForeArm");
  rightArm = find("RightArm");
  rightElbow = find("RightForeArm");
  middleSpine = find("Spine");
  head = find("Head");
}

void RagdollHelper::CreateRagdoll() {
  if (!CheckConsistency()) return;
  // The check has just shown that every anchor is set, so the steps from here on dereference them
  // freely.
  for (const BoneInfo& bone : bones) RemovePhysics(bone.anchor->Object());
  RagdollShapes::AddColliders(*this);
  // All bodies must exist before the joints, because each joint connects to its parent's body.
  BuildBodies();
  BuildJoints();
  CalculateMasses();
  UpdateRagdollStatus(true);
}

void RagdollHelper::CreateRagdoll(float totalMass, float strength, float headColliderRadius,
                                  bool enebleProjection, bool flipForward) {
  // The arguments stay in the component and also serve later calls without arguments.
  this->totalMass = totalMass;
  this->strength = strength;
  this->headColliderRadius = headColliderRadius;
  this->enebleProjection = enebleProjection;
  this->flipForward = flipForward;
  CreateRagdoll();
}

// Rebuilds `bones` from the current transforms, then looks for shared transforms before missing
// ones. Only the first problem found is reported.
bool RagdollHelper::CheckConsistency() {
  PrepareBones();
  for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
    // The search stops just before `bone`, so getting `bone` back means that no earlier one shares
    // its anchor. If the left knee is given the left hip's transform, the message names "Left
    // Knee" and then "Left Hips".
    const auto earlier = std::ranges::find(bones.begin(), bone, bone->anchor, &BoneInfo::anchor);
    if (!bone->anchor || earlier == bone) continue;
    infoBoxMessage =
        fmt::format("{} and {} may not be assigned to the same bone.", bone->name, earlier->name);
    return false;
  }
  for (const BoneInfo& bone : bones) {
    if (bone.anchor) continue;
    infoBoxMessage = fmt::format("{} has not been assigned yet.\n", bone.name);
    return false;
  }
  infoBoxMessage.clear();
  return true;
}

void RagdollHelper::UpdateRagdollStatus(bool isActive) {
  for (const auto& bone : {pelvis, leftHips, leftKnee, rightHips, rightKnee, leftArm, leftElbow, rightArm,
                           rightElbow, middleSpine, head}) {
    ActiveBone(bone, isActive);
  }
}

void RagdollHelper::ActiveBone(Ref<engine::Transform> bone, bool boolActive) {
  const auto body = PartOf<RigidBody>(bone);
  if (!body) return;
  // A kinematic body ignores forces and follows its transform, so the two switches are opposites.
  body->SetKinematic(!boolActive);
  if (const auto collider = PartOf<Collider>(bone)) collider->SetEnabled(boolActive);
}

void RagdollHelper::DeleteRagdoll() {
  const auto joints = ComponentExt::GetComponentsInChildrenWithoutSelf<CharacterJoint>(Transform(), true);
  // The joints serve as the sign of a built ragdoll; without one, other bodies and colliders below
  // this object are spared.
  if (joints.empty()) return;
  DestroyAll(joints);
  DestroyAll(ComponentExt::GetComponentsInChildrenWithoutSelf<RigidBody>(Transform(), true));
  DestroyAll(ComponentExt::GetComponentsInChildrenWithoutSelf<Collider>(Transform(), true));
}

void RagdollHelper::ForceRagdoll(Vec3 force, engine::ForceMode forceMode) {
  if (const auto body = PartOf<RigidBody>(middleSpine)) body->AddForce(force, forceMode);
}

// Each result is snapped to a signed axis of the pelvis. A missing bone leaves the axis that
// depends on it unchanged. `CreateRagdoll` does not call this but uses the axes as they stand, so
// call it beforehand if the skeleton's axes differ from them.
void RagdollHelper::CalculateAxes() {
  if (head && pelvis) up = DirectionAxis(pelvis->ToLocalPoint(head->Position()));
  if (rightElbow && pelvis) {
    const Vec3 elbow = pelvis->ToLocalPoint(rightElbow->Position());
    // Removes the part of the elbow's offset that lies along `up`, so that a raised or lowered arm
    // cannot be taken for the sideways direction. With `up` (0, 1, 0), an elbow at (0.5, 0.6, 0.1)
    // leaves (0.5, 0, 0.1), which snaps to (1, 0, 0).
    const Vec3 unitUp = engine::Normalized(up);
    right = DirectionAxis(elbow - unitUp * glm::dot(elbow, unitUp));
  }
  forward = glm::cross(right, up) * (flipForward ? -1.f : 1.f);
}

// Runs a full check, so asking for the color rebuilds `bones`, rewrites `infoBoxMessage` and
// invalidates earlier pointers to bones.
engine::Color RagdollHelper::GetColor() { return CheckConsistency() ? kGreen : kRed; }

std::vector<RagdollHelper::AxisRay> RagdollHelper::GetAxisRays() const {
  if (!pelvis) return {};
  const auto along = [this](Vec3 axis) {
    return engine::Ray{pelvis->Position(), pelvis->ToWorldDirection(axis)};
  };
  return {{along(right), kRed}, {along(up), kGreen}, {along(forward), kBlue}};
}

// Refreshes the world axes first, because the rows below copy them. A parent's row has to stand
// above its children's.
void RagdollHelper::PrepareBones() {
  if (pelvis) {
    worldRight = pelvis->ToWorldDirection(right);
    worldUp = pelvis->ToWorldDirection(up);
    worldForward = pelvis->ToWorldDirection(forward);
  }

  constexpr auto kCapsule = ColliderType::Capsule;
  constexpr auto kNone = ColliderType::None;
  const BoneRow rows[] = {
      // name, anchors, parent, twist axis, swing axis, min, max, swing, collider, radius scale, density
      {"Hips", {leftHips, rightHips}, "Pelvis", worldRight, worldForward, -20, 70, 30, kCapsule, 0.3f, 1.5f},
      {"Knee", {leftKnee, rightKnee}, "Hips", worldRight, worldForward, -80, 0, 0, kCapsule, 0.25f, 1.5f},
      {"Middle Spine", {middleSpine}, "Pelvis", worldRight, worldForward, -20, 20, 10, kNone, 1, 2.5f},
      {"Arm", {leftArm, rightArm}, "Middle Spine", worldUp, worldForward, -70, 10, 50, kCapsule, 0.25f, 1},
      {"Elbow", {leftElbow, rightElbow}, "Arm", worldForward, worldUp, -90, 0, 0, kCapsule, 0.2f, 1},
      {"Head", {head}, "Middle Spine", worldRight, worldForward, -40, 25, 25, kNone, 1, 1}};

  bones.clear();
  // `rootBone` and the parent and child links are plain pointers into `bones`. They survive the
  // additions below because a deque does not move its elements when it grows at the end.
  rootBone = &bones.emplace_back(BoneInfo{.name = "Pelvis", .anchor = pelvis, .density = 2.5f});
  for (const BoneRow& row : rows) {
    if (row.anchors.size() == 1) {
      AddBone(row, "", row.anchors[0]);
    } else {
      AddBone(row, "Left ", row.anchors[0]);
      AddBone(row, "Right ", row.anchors[1]);
    }
  }
}

void RagdollHelper::AddBone(const BoneRow& row, const std::string& side, Ref<engine::Transform> anchor) {
  // Tries the parent's name with and without the side: "Left Knee" asks for "Hips" and finds "Left
  // Hips", while "Left Arm" finds "Middle Spine" as it is. The result is used unchecked, so the
  // parent must already have been added.
  BoneInfo& parent = *std::ranges::find_if(
      bones, [&](const BoneInfo& bone) { return bone.name == row.parent || bone.name == side + row.parent; });
  bones.push_back({.name = side + row.name,
                   .anchor = anchor,
                   .parent = &parent,
                   .minLimit = row.minLimit,
                   .maxLimit = row.maxLimit,
                   .swingLimit = row.swingLimit,
                   .axis = row.twistAxis,
                   .normalAxis = row.swingAxis,
                   .radiusScale = row.radiusScale,
                   .colliderType = row.colliderType,
                   .density = row.density});
  parent.children.push_back(&bones.back());
}

void RagdollHelper::BuildBodies() {
  for (const BoneInfo& bone : bones) {
    auto& body = bone.anchor->Object().AddComponent<RigidBody>();
    // Provisional: `CalculateMasses` adds these up to find its scale.
    body.SetMass(bone.density);
    body.maxPushSpeed = kMaxPushSpeed;
  }
}

void RagdollHelper::BuildJoints() {
  for (BoneInfo& bone : bones) {
    // Only the pelvis has no parent; it moves freely and carries the rest.
    if (!bone.parent) continue;
    auto& joint = bone.anchor->Object().AddComponent<CharacterJoint>();
    // The bone's axes are kept in world space, but a joint wants them in its own. Snapping them
    // gives clean axes even when the bone is slightly tilted.
    joint.axis = DirectionAxis(bone.anchor->ToLocalDirection(bone.axis));
    joint.swingAxis = DirectionAxis(bone.anchor->ToLocalDirection(bone.normalAxis));
    joint.connectedBody = PartOf<RigidBody>(bone.parent->anchor);
    joint.enableProjection = true;
    joint.lowTwistLimit = bone.minLimit;
    joint.highTwistLimit = bone.maxLimit;
    joint.swing1Limit = bone.swingLimit;
    joint.swing2Limit = 0;
    bone.joint = joint;
  }
}

void RagdollHelper::CalculateMasses() {
  // The densities in `PrepareBones` add up to 16, so a total mass of 20 gives a scale of 1.25 and
  // a pelvis of 2.5 * 1.25 = 3.125.
  const float scale = totalMass / SumMasses(*rootBone);
  for (const BoneInfo& bone : bones) PartOf<RigidBody>(bone.anchor)->SetMass(bone.density * scale);
  // Sums again, so that `summedMass` holds final masses and the root's equals `totalMass`.
  SumMasses(*rootBone);
}

}  // namespace BroventGames
