/*
 * Answers ray and sphere queries, and passes steps, presentation and layer settings on to the one
 * simulation. A query first takes candidates from the collider tree, then lets the layer and the
 * exact shape decide.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/backend/body.h"
#include "engine/physics/backend/fixture.h"
#include "engine/physics/backend/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine::physics {
namespace {

using detail::Fixture;
using detail::Simulation;

/// No ray is followed further than this.
constexpr float kLongestRay = 1e5f;

bool IsIn(LayerMask layers, const Fixture& fixture) {
  return layers & LayerBit(fixture.collider.Object().Layer());
}

// Fixtures are caught up with first, so a query sees changes made since the last step. Bodies and
// links are left as they are.
const detail::ColliderTree& CurrentTree() {
  Simulation::Get().SyncFixtures();
  return Simulation::Get().tree;
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  // Written as a negation so that a NaN distance is rejected too.
  if (unit.direction == Vec3() || !(maxDistance > 0)) return std::nullopt;

  std::optional<RaycastHit> nearest;
  // Turns the default infinite distance into one with a finite end point for the tree.
  const float length = std::min(maxDistance, kLongestRay);
  for (const Fixture* fixture : CurrentTree().Along(unit.origin, unit.At(length))) {
    if (!IsIn(layers, *fixture)) continue;
    const auto hit = fixture->Raycast(unit);
    // The direction has unit length, so distances are in world units and compare directly with
    // `length`. The first hit must lie within the ray, later ones no further than the nearest so
    // far.
    if (hit && hit->distance <= (nearest ? nearest->distance : length)) nearest = hit;
  }
  return nearest;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  // A negative radius counts as zero.
  const btSphereShape sphere(std::max(0.f, radius));
  const btTransform placement = detail::ToBullet(detail::Pose{center});

  std::vector<Ref<Collider>> found;
  for (const Fixture* fixture : CurrentTree().Near(detail::VolumeOf(sphere, placement))) {
    if (IsIn(layers, *fixture) && fixture->Overlaps(sphere, placement)) found.emplace_back(fixture->collider);
  }
  return found;
}

void SetLayersCollide(int a, int b, bool collide) { Simulation::Get().dynamics.layers.Set(a, b, collide); }

Census TakeCensus() {
  // Comes before the other counts because it brings the tree up to date.
  const int colliders = CurrentTree().Size();
  const Simulation& simulation = Simulation::Get();
  const auto isAwake = [](const detail::Body* body) { return body->rigid.isActive(); };
  return {.colliders = colliders,
          .bodies = static_cast<int>(simulation.bodies.size()),
          .awakeBodies = static_cast<int>(std::ranges::count_if(simulation.bodies, isAwake)),
          .joints = static_cast<int>(simulation.links.size())};
}

void detail::Step() { Simulation::Get().Step(); }

void detail::Present() { Simulation::Get().Present(); }

}  // namespace engine::physics
