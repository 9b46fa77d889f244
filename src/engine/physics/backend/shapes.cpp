/*
 * Turns a collider's geometry into a Bullet convex shape, shrunk by an inset if asked. Spheres,
 * capsules and boxes follow directly from the half size. A mesh gets a hull, computed unscaled
 * once and cached, so colliders of different scale share it; it then becomes a box or a scaled
 * hull shape.
 */
#include "engine/physics/backend/shapes.h"

#include <algorithm>
#include <map>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/core/global.h"
#include "engine/physics/backend/pose.h"
#include "engine/render/mesh.h"

namespace engine::physics::detail {
namespace {

constexpr float kLeastHalfSize = 1e-3f;

/// A hull is its corners' hull rounded by this much, which keeps shallow contacts on the quick path.
constexpr float kHullMargin = 0.03f;

/// A hull that comes this close to every corner of its bounds, as a share of the way from the centre, is
/// treated as a box: boxes collide faster and rest better. Bevelled blocks are the usual case.
constexpr float kBoxLikeness = 0.85f;

struct Hull {
  std::vector<Vec3> corners;  ///< From the centre of the mesh's bounds.
  bool boxLike = true;
};

Hull ComputeHull(const Mesh& mesh) {
  Hull hull;
  const auto vertices = mesh.Vertices();
  // An empty mesh stays box-like and so becomes a box of the given half size.
  if (vertices.empty()) return hull;
  btConvexHullComputer computer;
  computer.compute(&vertices[0].position.x, sizeof(Vertex), static_cast<int>(vertices.size()), 0, 0);
  for (int i = 0; i < computer.vertices.size(); ++i) {
    hull.corners.push_back(FromBullet(computer.vertices[i]) - mesh.Bounds().Center());
  }

  const Vec3 halfSize = glm::max(mesh.Bounds().Size() / 2.f, kLeastHalfSize);
  for (int octant = 0; octant < 8; ++octant) {
    const Vec3 outward = Vec3(octant & 1 ? 1 : -1, octant & 2 ? 1 : -1, octant & 4 ? 1 : -1) / halfSize;
    // A true corner of the bounds scores 3, one per axis. With half sizes of 1, a bevelled corner
    // at (1, 0.9, 0.9) scores 2.8 and passes 2.55, while an octahedron's tip at (1, 0, 0) scores
    // 1.
    const auto reaches = [&](Vec3 corner) { return glm::dot(corner, outward) >= 3 * kBoxLikeness; };
    hull.boxLike = hull.boxLike && std::ranges::any_of(hull.corners, reaches);
  }
  return hull;
}

// Weak keys do not keep meshes alive, and ordering by owner stays valid after a mesh expires.
// Expired hulls are dropped only when a new one is needed.
class HullCache {
 public:
  const Hull& Of(const std::shared_ptr<const Mesh>& mesh) {
    if (const auto known = hulls.find(mesh); known != hulls.end()) return known->second;
    std::erase_if(hulls, [](const auto& entry) { return entry.first.expired(); });
    return hulls[mesh] = ComputeHull(*mesh);
  }

 private:
  std::map<std::weak_ptr<const Mesh>, Hull, std::owner_less<>> hulls;
};

std::unique_ptr<btConvexShape> MakeHull(const Geometry& geometry, Vec3 halfSize) {
  const Hull& hull = Global<HullCache>().Of(geometry.mesh);
  if (hull.boxLike) return std::make_unique<btBoxShape>(ToBullet(halfSize));

  // At most half the thinnest half size, so that the corners are never pulled in to nothing.
  const float margin = std::min({kHullMargin, halfSize.x / 2, halfSize.y / 2, halfSize.z / 2});
  // Pulls the corners in by what the margin adds: at half size 1 and margin 0.03 they end at 0.97.
  const Vec3 scale = geometry.meshScale * (halfSize - margin) / glm::max(geometry.halfSize, kLeastHalfSize);
  auto shape = std::make_unique<btConvexHullShape>();
  shape->setMargin(margin);
  for (const Vec3& corner : hull.corners) shape->addPoint(ToBullet(corner * scale), false);
  // Needed because `addPoint` was told not to refresh the bounds.
  shape->recalcLocalAabb();
  return shape;
}

std::unique_ptr<btConvexShape> MakeCapsule(int axis, Vec3 halfSize) {
  const float radius = halfSize[(axis + 1) % 3];
  // Bullet wants the length between the centres of the round ends: half length 1 and radius 0.25
  // give 1.5.
  const float shaft = 2 * (halfSize[axis] - radius);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, shaft);
  if (axis == 1) return std::make_unique<btCapsuleShape>(radius, shaft);
  return std::make_unique<btCapsuleShapeZ>(radius, shaft);
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(const Geometry& geometry, float inset) {
  const Vec3 halfSize = glm::max(geometry.halfSize - inset, kLeastHalfSize);
  switch (geometry.kind) {
    case Geometry::Kind::Sphere:
      return std::make_unique<btSphereShape>(halfSize.x);
    case Geometry::Kind::Capsule:
      return MakeCapsule(geometry.axis, halfSize);
    case Geometry::Kind::Hull:
      return MakeHull(geometry, halfSize);
    case Geometry::Kind::Box:
      break;
  }
  return std::make_unique<btBoxShape>(ToBullet(halfSize));
}

}  // namespace engine::physics::detail
