/*
 * Ties a fixture to the time a collider is enabled, and turns the dimensions of each shape into
 * world units. Scale is worked into the geometry itself, so a placement made from it carries only
 * position and rotation. Changed settings merely outdate the fixture.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/backend/fixture.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Defined here, where `Fixture` is complete, because the owning pointer must be able to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
  trigger = value;
  Refresh();
}

void Collider::SetMaterial(const PhysicsMaterial& value) {
  material = value;
  Refresh();
}

Ref<RigidBody> Collider::AttachedBody() const {
  for (const engine::Transform* at = &Transform(); at; at = at->Parent().Get()) {
    for (const auto& component : at->Object().Components()) {
      // A disabled body is passed over, so one further up can take the collider.
      if (auto* body = component->As<RigidBody>(); body && body->IsActiveAndEnabled()) return body;
    }
  }
  return {};
}

Bounds Collider::Bounds() const {
  const Geometry geometry = GeometryAt(Transform().Scale());
  // The scale here is 1 because `geometry` already contains it; otherwise it would count twice.
  const Mat4 placement = Compose(Transform().Position(), Transform().Rotation(), Vec3(1));
  return engine::Bounds::Around(geometry.center, geometry.halfSize * 2.f).Transformed(placement);
}

void Collider::Refresh() {
  if (fixture) fixture->Outdate();
}

void Collider::OnEnable() { fixture = std::make_unique<physics::detail::Fixture>(*this); }

void Collider::OnDisable() { fixture.reset(); }

Geometry BoxCollider::GeometryAt(Vec3 scale) const {
  // A mirroring scale flips the centre but not the extent: size 2 at scale -3 gives a half size of
  // 3.
  return {Geometry::Kind::Box, center * scale, glm::abs(size * scale) / 2.f};
}

Geometry SphereCollider::GeometryAt(Vec3 scale) const {
  const Vec3 radii = glm::abs(radius * scale);
  // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 4)
  // becomes 2.
  return {Geometry::Kind::Sphere, center * scale, Vec3(std::max({radii.x, radii.y, radii.z}))};
}

Geometry CapsuleCollider::GeometryAt(Vec3 scale) const {
  const int axis = std::clamp(direction, 0, 2);
  const Vec3 radii = glm::abs(radius * scale);
  Vec3 halfSize(std::max(radii[(axis + 1) % 3], radii[(axis + 2) % 3]));
  // The half height never falls below the radius, so a short capsule ends up as a sphere. With
  // radius 0.5, height 2, direction 1 and scale (1, 3, 2), the radius is 1 and the half height 3.
  halfSize[axis] = std::max(halfSize[axis], std::abs(height * scale[axis]) / 2);
  return {Geometry::Kind::Capsule, center * scale, halfSize, axis};
}

Geometry MeshCollider::GeometryAt(Vec3 scale) const {
  if (!mesh) return {};
  return {.kind = Geometry::Kind::Hull,
          .center = mesh->Bounds().Center() * scale,
          .halfSize = glm::abs(mesh->Bounds().Size() * scale) / 2.f,
          .mesh = mesh,
          .meshScale = scale};
}

}  // namespace engine
