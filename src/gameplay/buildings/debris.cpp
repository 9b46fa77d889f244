#include "gameplay/buildings/debris.h"

#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/curve.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/shatter.h"

namespace {

using engine::Vec3;

constexpr float kLooseScale = 0.85f;  ///< Opens cracks between pieces that fall together.
constexpr float kMass = 0.5f;
constexpr float kMaxPushSpeed = 3;
constexpr float kOutwardSpeed = 3;  ///< At most; slower pieces fill the middle of the heap.
constexpr float kScatterSpeed = 1.6f;
constexpr float kUpwardSpeed = 8;
constexpr float kSpin = 7;           ///< Radians per second.
constexpr float kExtraGravity = 15;  ///< True gravity makes toy bricks float.
constexpr float kShortestTumble = 1;
constexpr float kLongestTumble = 3.5f;
constexpr float kRestingSpeed = 0.2f;
constexpr float kRestingSpin = 0.4f;

struct Scatter {
  engine::RandomGenerator random;

  Vec3 InCube() { return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)}; }
};

Vec3 AwayFromBuilding(const engine::SceneObject& piece) {
  const auto building = piece.GetComponentInParents<BuildingController>();
  if (!building) return {};
  return engine::Normalized((piece.Transform().Position() - building->Transform().Position()) *
                            Vec3(1, 0, 1));
}

/// Its size over the time that it lies on the ground: soon too small to be taken for a wall or to hide a
/// rail.
const engine::Curve kCrumbling{{{0, 1}, {0.06f, 0.55f}, {0.4f, 0.32f}, {0.9f, 0.22f}, {1, 0}}};

}  // namespace

void Debris::SetUpLayers() {
  engine::physics::SetLayersCollide(kLayer, kLayer, false);
  engine::physics::SetLayersCollide(kLayer, Shatter::kLayer, false);
}

void Debris::OnCreate() {
  Object().SetLayer(kLayer);
  Transform().SetLocalScale(Transform().LocalScale() * kLooseScale);

  Scatter& scatter = engine::Global<Scatter>();
  body = Object().AddComponent<engine::RigidBody>();
  body->SetMass(kMass);
  body->maxPushSpeed = kMaxPushSpeed;
  body->SetVelocity(AwayFromBuilding(Object()) * scatter.random.Range(0.f, kOutwardSpeed) +
                    engine::kUp * kUpwardSpeed + scatter.InCube() * kScatterSpeed);
  body->SetAngularVelocity(scatter.InCube() * kSpin);
  body->AddForce(force);
  StartRoutine(Tumble());
}

engine::Routine Debris::Tumble() {
  const auto isAtRest = [this] {
    return glm::length(body->Velocity()) < kRestingSpeed &&
           glm::length(body->AngularVelocity()) < kRestingSpin;
  };
  float age = 0;
  while (age < std::min(kLongestTumble, lifetime / 2) && (age < kShortestTumble || !isAtRest())) {
    body->AddForce(-engine::kUp * kExtraGravity, engine::ForceMode::Acceleration);
    co_await engine::NextStep();
    age += engine::time::kPhysicsStep;
  }
  Crumble(std::max(lifetime - age, 0.f));
}

void Debris::Crumble(float seconds) {
  // Out of the simulation first: scaling a collider would rebuild its body every frame.
  if (const auto collider = Object().GetComponent<engine::Collider>()) collider->SetEnabled(false);
  body->SetEnabled(false);

  // It sinks straight down as it shrinks. The town stands still under its pieces, so the way down is
  // worked out once in the parent's space, where setting a position costs nothing to convert.
  engine::Transform& transform = Transform();
  const Vec3 rest = transform.Position();
  const auto parent = transform.Parent();
  const Vec3 ground = parent ? parent->ToLocalPoint({rest.x, 0, rest.z}) : Vec3(rest.x, 0, rest.z);
  const auto shrink = [&transform, ground, rest = transform.LocalPosition(),
                       scale = transform.LocalScale()](float progress) {
    const float size = kCrumbling.Evaluate(progress);
    transform.SetLocalScale(scale * size);
    transform.SetLocalPosition(glm::mix(ground, rest, size));
  };
  engine::tween::Value(this, 0.f, 1, seconds, shrink).Ease(engine::Ease::Linear);
}
