#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

namespace physics::detail {
class Body;
}

enum class ForceMode {
  Force,           ///< Acts for one step; the mass counts.
  Acceleration,    ///< Acts for one step, whatever the mass.
  Impulse,         ///< Acts at once; the mass counts.
  VelocityChange,  ///< Acts at once, whatever the mass.
};

/// Flags for the world axes along or about which the simulation does not move a body.
enum class BodyConstraints : unsigned {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePositionZ = 4,
  FreezeRotationX = 8,
  FreezeRotationY = 16,
  FreezeRotationZ = 32,
  FreezePosition = 7,
  FreezeRotation = 56,
  FreezeAll = 63,
};

constexpr BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
  return BodyConstraints{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

constexpr BodyConstraints operator&(BodyConstraints a, BodyConstraints b) {
  return BodyConstraints{static_cast<unsigned>(a) & static_cast<unsigned>(b)};
}

constexpr BodyConstraints operator~(BodyConstraints a) {
  return BodyConstraints{~static_cast<unsigned>(a)} & BodyConstraints::FreezeAll;
}

/// Hands its object over to the simulation, shaped by the colliders at and below it. The transform shows
/// the motion smoothly between steps; setting the transform puts the body there.
class RigidBody final : public Component {
 public:
  float maxSpeed = 40;           ///< Units per second.
  float maxPushSpeed = 10;       ///< The most that all forces of one step add to its speed.
  float maxAngularVelocity = 7;  ///< Radians per second.
  float drag = 0.05f;            ///< Share of its speed that it loses per second.
  float angularDrag = 0.5f;      ///< The same for its spin.
  bool useGravity = true;

  RigidBody();
  ~RigidBody() override;

  float Mass() const { return mass; }
  void SetMass(float value);

  /// A kinematic body follows its transform and pushes others; nothing pushes it.
  bool IsKinematic() const { return kinematic; }
  void SetKinematic(bool value);

  BodyConstraints Constraints() const { return constraints; }
  void SetConstraints(BodyConstraints value);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);

  /// Radians per second about the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  /// Pushes its centre of mass in the next step. No force is too large: see `maxPushSpeed`.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

  /// A body at rest is not simulated until something disturbs it.
  bool IsSleeping() const;

 private:
  friend class physics::detail::Body;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::detail::Body> body;
  float mass = 1;
  BodyConstraints constraints = BodyConstraints::None;
  bool kinematic = false;
};

}  // namespace engine
