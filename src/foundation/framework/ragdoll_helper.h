#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/transform.h"

namespace BroventGames {

/// Turns a humanoid skeleton with the standard bone names into a ragdoll of eleven jointed bodies.
class RagdollHelper final : public engine::Component {
 public:
  enum class ColliderType { None, Capsule };

  struct BoneInfo {
    std::string name;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::CharacterJoint> joint;
    BoneInfo* parent = nullptr;
    float minLimit = 0;  ///< The limits are degrees.
    float maxLimit = 0;
    float swingLimit = 0;
    engine::Vec3 axis;        ///< Of the twist, in world space.
    engine::Vec3 normalAxis;  ///< Of the swing, in world space.
    float radiusScale = 0;    ///< Its capsule's radius over its length.
    ColliderType colliderType = ColliderType::None;
    std::vector<BoneInfo*> children;
    float density = 0;
    float summedMass = 0;  ///< With all that hangs from it.
  };

  struct AxisRay {
    engine::Ray ray;
    engine::Color color;
  };

  /// Found by name when the component is created.
  engine::Ref<engine::Transform> pelvis, leftHips, leftKnee, leftFoot, rightHips, rightKnee, rightFoot;
  engine::Ref<engine::Transform> leftArm, leftElbow, rightArm, rightElbow, middleSpine, head;

  float totalMass = 20;
  float strength = 0;            ///< Has no effect on the build.
  float headColliderRadius = 4;  ///< In distances between the arms.
  bool enebleProjection = true;  ///< Has no effect: projection is always on.
  bool flipForward = false;

  /// The character's axes in the pelvis's local space, and in world space as of the last check.
  engine::Vec3 right = engine::kRight, up = engine::kUp, forward = engine::kForward;
  engine::Vec3 worldRight = engine::kRight, worldUp = engine::kUp, worldForward = engine::kForward;

  std::string infoBoxMessage;  ///< What the last check found wrong.
  std::deque<BoneInfo> bones;  ///< Made anew by every check, parents first.
  BoneInfo* rootBone = nullptr;

  /// Replaces whatever physics the bones have with a ragdoll that is switched on.
  /// Nothing happens when `CheckConsistency` fails.
  void CreateRagdoll();
  void CreateRagdoll(float totalMass, float strength, float headColliderRadius, bool enebleProjection,
                     bool flipForward);

  /// Whether every bone has a transform of its own.
  bool CheckConsistency();

  /// Switched off, the bones follow their transforms and touch nothing. Unbuilt bones are left alone.
  void UpdateRagdollStatus(bool isActive);
  void ActiveBone(engine::Ref<engine::Transform> bone, bool boolActive);

  /// Removes all joints, bodies and colliders below this object, provided that there is a joint.
  void DeleteRagdoll();

  /// Pushes the middle spine.
  void ForceRagdoll(engine::Vec3 force, engine::ForceMode forceMode = engine::ForceMode::Force);

  /// Derives `up`, `right` and `forward` from the skeleton.
  void CalculateAxes();

  bool HasMessage() const { return !infoBoxMessage.empty(); }

  /// Green when consistent, otherwise red.
  engine::Color GetColor();

  /// From the pelvis along `right` (red), `up` (green) and `forward` (blue); none without a pelvis.
  std::vector<AxisRay> GetAxisRays() const;

 private:
  struct BoneRow;

  void OnCreate() override;

  void PrepareBones();
  void AddBone(const BoneRow& row, const std::string& side, engine::Ref<engine::Transform> anchor);
  void BuildBodies();
  void BuildJoints();
  void CalculateMasses();
};

}  // namespace BroventGames

using BroventGames::RagdollHelper;
