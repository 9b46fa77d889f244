#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// Queries see every enabled collider, triggers too, where its transform is now.
namespace physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The nearest hit. A collider in which the ray starts is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                  LayerMask layers = kAllLayers);

/// The colliders that reach into a sphere, in the order in which they were enabled.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers);

/// Whether two layers block and trigger each other; at first all do. Set it before their objects are made.
void SetLayersCollide(int a, int b, bool collide);

struct Census {
  int colliders = 0;
  int bodies = 0;
  int awakeBodies = 0;
  int joints = 0;

  bool operator==(const Census&) const = default;
};

/// What the simulation holds.
Census TakeCensus();

namespace detail {

/// Simulates one step, then tells the trigger listeners.
void Step();

/// Puts the bodies' transforms where they are at this frame's time.
void Present();

}  // namespace detail
}  // namespace physics
}  // namespace engine
