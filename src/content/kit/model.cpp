/*
 * Builds coloured triangle meshes in code from a few solids. Most solids go through Lathe, which
 * spins a profile about y, or Prism, which gives an outline depth; boxes are made of flat faces.
 * Models are values: the shaping methods return changed copies that are joined by adding. A face's
 * winding sets the side it shows, so the builders take care that corners run counter-clockwise
 * seen from outside. SharedMesh turns a model into a mesh once per name, and Prop and Marker place
 * the results in a scene.
 */
#include "content/kit/model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace content {
namespace {

using engine::kPi;
using engine::Normalized;

/// A profile's corner is rounded while its two sides differ by less than about 50 degrees.
constexpr float kSmoothCosine = 0.64f;

// Adds the cross products of a fan of triangles, so thin or repeated corners weigh little and the
// largest part decides. The direction follows the winding by the right-hand rule. A face without
// area gets up, because a zero vector cannot be normalized.
Vec3 FaceNormal(const std::vector<Vec3>& corners) {
  Vec3 sum;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return sum == Vec3() ? engine::kUp : glm::normalize(sum);
}

/// For shapes that are convex about the origin: turns the face outwards whichever way its corners run.
void AddOuterFace(Model& model, std::vector<Vec3> corners, Paint paint) {
  // BoxFaces lists the corners of opposite sides in the same order. The face at x = -1 thus starts
  // with a normal of +x, which points against its own corner, and is reversed.
  if (glm::dot(FaceNormal(corners), corners[0]) < 0) std::ranges::reverse(corners);
  model.AddFace(corners, paint);
}

/// A point whose coordinates are given from `axis` on.
Vec3 Cycled(int axis, float a, float b, float c) {
  Vec3 point;
  // With axis 1, a goes to y, b to z and c wraps round to x.
  point[axis] = a;
  point[(axis + 1) % 3] = b;
  point[(axis + 2) % 3] = c;
  return point;
}

/// Six faces that reach `outer` along their own axis and `inner` along the other two.
Model BoxFaces(Vec3 outer, Vec3 inner, Paint paint) {
  Model model;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const auto corner = [&](float u, float v) {
        // Equal `outer` and `inner` give a closed box. A smaller `inner` shrinks the faces within
        // their planes and leaves gaps along the edges, which BevelledBox fills.
        return Cycled(axis, side, 0, 0) * outer + Cycled(axis, 0, u, v) * inner;
      };
      AddOuterFace(model, {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}, paint);
    }
  }
  return model;
}

/// Points of a circle about `center`, between two angles in radians.
std::vector<Vec2> Arc(Vec2 center, float radius, float from, float to, int steps) {
  std::vector<Vec2> points;
  // Both ends are included, so this gives steps + 1 points; `steps` must be at least 1 for the
  // division.
  for (int i = 0; i <= steps; ++i) {
    const float angle = std::lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
    points.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

}  // namespace

// Chained calls apply from left to right, and turns and scales work about the origin. Moving a
// part out and then calling Around therefore makes a circle of copies, while the reverse order
// shifts the whole circle.
Model Model::At(Vec3 offset) const { return Transformed(engine::Compose(offset, {}, Vec3(1))); }

Model Model::Turned(float x, float y, float z) const {
  return Transformed(glm::mat4_cast(engine::Euler({x, y, z})));
}

Model Model::Scaled(Vec3 factors) const { return Transformed(engine::Compose({}, {}, factors)); }

// The first copy stays where it is and the last stops one step short of a full turn: four copies
// stand at 0, 90, 180 and 270 degrees. A count of zero gives an empty model.
Model Model::Around(int count) const {
  Model all;
  for (int i = 0; i < count; ++i)
    all += Turned(0, 360.f * static_cast<float>(i) / static_cast<float>(count), 0);
  return all;
}

Model Model::Repeated(int count, Vec3 step) const {
  Model all;
  for (int i = 0; i < count; ++i) all += At(step * static_cast<float>(i));
  return all;
}

Model Model::Grounded() const {
  // The minimum of an empty range is undefined, so an empty model has to leave first.
  if (vertices.empty()) return {};
  const auto height = [](const engine::Vertex& vertex) { return vertex.position.y; };
  return At(0, -height(std::ranges::min(vertices, {}, height)), 0);
}

// Smooth shading comes from normals that differ across a triangle. Here each triangle gets three
// vertices of its own with one flat normal, and takes its colour from its first corner.
Model Model::Faceted() const {
  Model faceted;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const engine::Vertex& first = vertices[indices[i]];
    faceted.AddFace({first.position, vertices[indices[i + 1]].position, vertices[indices[i + 2]].position},
                    {first.color, first.tint});
  }
  return faceted;
}

Model& Model::operator+=(const Model& other) {
  // The offset must be read before the vertices are appended. With 10 vertices already here, the
  // other model's index 0 becomes 10.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(base + index);
  return *this;
}

void Model::AddFace(const std::vector<Vec3>& corners, Paint paint) {
  // Faces never share vertices, which keeps the edges between them hard. The triangles fan out
  // from the first corner, so four corners give 0-1-2 and 0-2-3; the face has to be convex, or at
  // least wholly visible from that corner.
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const Vec3 normal = FaceNormal(corners);
  for (const Vec3& corner : corners) vertices.push_back({corner, normal, paint.color, paint.tint});
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    indices.insert(indices.end(), {base, base + i - 1, base + i});
}

engine::MeshPtr Model::ToMesh() const { return std::make_shared<engine::Mesh>(vertices, indices); }

// Cuts the model into squares on the ground plane, each centred on a multiple of `pitch`. A
// triangle is never split: its first corner decides, so a parcel may reach over its square's
// border. With a pitch of 10, a corner at x = 14 and z = -6 falls into square 1, -1.
std::vector<Model> Model::Parcels(float pitch) const {
  struct Parcel {
    Model model;
    std::unordered_map<std::uint32_t, std::uint32_t> newIndices;
  };
  // The ordered map makes the parcels come out sorted by x and then z, the same on each run.
  std::map<std::pair<long, long>, Parcel> squares;
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Vec3 place = vertices[indices[first]].position / pitch;
    auto& [model, newIndices] = squares[{std::lround(place.x), std::lround(place.z)}];
    for (const std::uint32_t index : std::span(indices).subspan(first, 3)) {
      // The size before the push is the index that a new vertex is about to get. A vertex used
      // again in the same parcel keeps its first index, and one used by two parcels is copied into
      // both.
      const auto [entry, isNew] = newIndices.try_emplace(index, model.vertices.size());
      if (isNew) model.vertices.push_back(vertices[index]);
      model.indices.push_back(entry->second);
    }
  }
  std::vector<Model> parcels;
  for (auto& [square, parcel] : squares) parcels.push_back(std::move(parcel.model));
  return parcels;
}

Model Model::Transformed(const engine::Mat4& matrix) const {
  Model result = *this;
  const glm::mat3 basis(matrix);
  // Normals need the inverse transpose, or uneven scaling would tilt them off the surface. Scaling
  // y by 2 turns a normal along (1, 1) into one along (1, 0.5), which still stands square on the
  // steeper slope. A factor of zero has no inverse.
  const glm::mat3 normalBasis = glm::transpose(glm::inverse(basis));
  for (engine::Vertex& vertex : result.vertices) {
    vertex.position = matrix * engine::Vec4(vertex.position, 1);
    vertex.normal = Normalized(normalBasis * vertex.normal);
  }
  // A mirroring matrix, such as a scale of -1 on one axis, reverses the winding and would turn the
  // model inside out. Swapping two corners of each triangle restores it.
  if (glm::determinant(basis) < 0) {
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(result.indices[i], result.indices[i + 1]);
  }
  return result;
}

Model Box(Vec3 size, Paint paint) { return BoxFaces(size / 2.f, size / 2.f, paint); }

Model BevelledBox(Vec3 size, Paint paint, float bevel) {
  const Vec3 outer = size / 2.f;
  // The lower limit keeps 5 percent of the half size when the bevel is too large. A side of 1 with
  // a bevel of 0.12 leaves 0.38; a bevel of 0.6 would give -0.1 and gives 0.025 instead.
  const Vec3 inner = glm::max(outer - bevel, outer * 0.05f);
  // Where the face across `axis` ends, towards the box's corner `signs`.
  const auto rim = [&](int axis, Vec3 signs) {
    // The point reaches `outer` along `axis` and `inner` along the other two, which is exactly a
    // corner of the face that BoxFaces made, so strips and faces meet without gaps.
    return signs * (inner + Cycled(axis, 1, 0, 0) * (outer - inner));
  };

  Model model = BoxFaces(outer, inner, paint);
  for (const float u : {-1.f, 1.f}) {
    for (const float v : {-1.f, 1.f}) {
      for (int axis = 0; axis < 3; ++axis) {
        // These are the two ends of a box edge that runs along the third axis. The strip joins the
        // face across `axis` to the face across `next`; four sign pairs times three axes give the
        // twelve edges.
        const Vec3 from = Cycled(axis, u, v, -1);
        const Vec3 to = Cycled(axis, u, v, 1);
        const int next = (axis + 1) % 3;
        AddOuterFace(model, {rim(axis, from), rim(axis, to), rim(next, to), rim(next, from)}, paint);
      }
      for (const float w : {-1.f, 1.f}) {
        // Where three strips meet, a triangle closes the corner; the signs u, v and w give eight
        // of them.
        AddOuterFace(model, {rim(0, {u, v, w}), rim(1, {u, v, w}), rim(2, {u, v, w})}, paint);
      }
    }
  }
  return model;
}

Model Tile(Vec2 size, Paint paint) {
  const Vec2 half = size / 2.f;
  Model model;
  // In this order the normal points up.
  model.AddFace({{-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}},
                paint);
  return model;
}

// The profile's x is the distance from the y axis and its y the height. It must run up the outer
// side: a band going straight up gets a normal pointing away from the axis, while one running down
// would face inwards. A solid is closed only if its profile begins and ends on the axis or returns
// to its start.
Model Lathe(const std::vector<Vec2>& profile, Paint paint, int sides) {
  const auto bandNormal = [&](std::size_t band) {
    const Vec2 along = profile[band + 1] - profile[band];
    return Vec2(Normalized({along.y, -along.x, 0}));
  };
  const auto blend = [&](std::size_t band, std::size_t neighbour) {
    const Vec2 own = bandNormal(band);
    // The first band asks for neighbour -1, which wraps to a huge unsigned number and fails the
    // size check, as does the one past the last band. End rings thus keep their band's own normal.
    const bool smooth =
        neighbour < profile.size() - 1 && glm::dot(own, bandNormal(neighbour)) > kSmoothCosine;
    return smooth ? glm::normalize(own + bandNormal(neighbour)) : own;
  };

  Model model;
  const auto count = static_cast<std::uint32_t>(sides);
  const auto addRing = [&](Vec2 point, Vec2 normal) {
    for (int side = 0; side < sides; ++side) {
      // The half step turns flat sides, not corners, towards the axes. With four sides the corners
      // stand at 45 degrees, so the result is square to x and z.
      const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
      const Vec3 out{std::cos(angle), 0, std::sin(angle)};
      model.vertices.push_back({out * point.x + engine::kUp * point.y,
                                out * normal.x + engine::kUp * normal.y, paint.color, paint.tint});
    }
  };
  // The sine and cosine of an arc's end miss zero by a rounding error, so a radius this small
  // counts as lying on the axis.
  constexpr float kOnAxis = 1e-4f;
  for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
    // A repeated point makes a band without length, which has no direction to take a normal from.
    if (profile[band] == profile[band + 1]) continue;
    const auto base = static_cast<std::uint32_t>(model.vertices.size());
    // Each band has two rings of its own, even where bands touch, so that a sharp corner can hold
    // a different normal on either side.
    addRing(profile[band], blend(band, band - 1));
    addRing(profile[band + 1], blend(band, band + 1));
    for (std::uint32_t side = 0; side < count; ++side) {
      const std::uint32_t a = base + side;
      // The modulo joins the last side to the first.
      const std::uint32_t b = base + (side + 1) % count;
      // On the axis a ring shrinks to a point, and the triangle with two corners on it would have
      // no area. A cone's tip thus keeps only the first triangle of each pair.
      if (profile[band].x > kOnAxis) model.indices.insert(model.indices.end(), {a, a + count, b});
      if (profile[band + 1].x > kOnAxis) model.indices.insert(model.indices.end(), {b, a + count, b + count});
    }
  }
  return model;
}

Model Taper(float bottomRadius, float topRadius, float height, Paint paint, int sides) {
  const float half = height / 2;
  // The profile starts and ends on the axis, which adds both caps. The solid is centred on the
  // origin, so it must be raised by half its height to stand on the ground.
  return Lathe({{0, -half}, {bottomRadius, -half}, {topRadius, half}, {0, half}}, paint, sides);
}

Model Cylinder(float radius, float height, Paint paint, int sides) {
  return Taper(radius, radius, height, paint, sides);
}

Model Cone(float radius, float height, Paint paint, int sides) {
  // With a top radius of 0 the last two points coincide, and Lathe skips the empty cap.
  return Taper(radius, 0, height, paint, sides);
}

Model Sphere(float radius, Paint paint, int sides) {
  // At least four steps keep neighbouring bands within 45 degrees, inside the limit of
  // kSmoothCosine, so even a sphere of six sides is shaded smoothly from pole to pole.
  return Lathe(Arc({}, radius, -kPi / 2, kPi / 2, std::max(4, sides / 2 + 1)), paint, sides);
}

Model Capsule(float radius, float height, Paint paint, int sides) {
  // The height includes both round ends: height 2 and radius 0.5 give a half shaft of 0.5. The
  // minimum keeps the two arcs apart when the height is no more than the diameter.
  const float shaft = std::max(0.001f, height / 2 - radius);
  std::vector<Vec2> profile = Arc({0, -shaft}, radius, -kPi / 2, 0, 3);
  std::ranges::copy(Arc({0, shaft}, radius, 0, kPi / 2, 3), std::back_inserter(profile));
  return Lathe(profile, paint, sides);
}

Model Torus(float radius, float thickness, Paint paint, int sides) {
  // `radius` reaches to the middle of the tube and `thickness` is its full width. Starting at -kPi
  // puts the seam, where normals are not blended, on the inner side of the ring.
  return Lathe(Arc({radius, 0}, thickness / 2, -kPi, kPi, 8), paint, sides);
}

Model Dome(float radius, Paint paint, int sides) {
  std::vector<Vec2> profile = Arc({}, radius, 0, kPi / 2, 3);
  // The added point at the origin gives the dome a flat floor that faces down.
  profile.insert(profile.begin(), Vec2());
  return Lathe(profile, paint, sides);
}

// Four corners at a radius of the root of one half make a base of 1 by 1, so scaling by `size`
// gives the wanted measures. Faceting afterwards gives the slopes flat normals.
Model Pyramid(Vec3 size, Paint paint) { return Cone(std::sqrt(0.5f), 1, paint, 4).Scaled(size).Faceted(); }

Model Prism(std::vector<Vec2> outline, float depth, Paint paint) {
  const auto atDepth = [&](float z) {
    std::vector<Vec3> corners;
    for (const Vec2& point : outline) corners.emplace_back(point, z);
    return corners;
  };
  // Either winding of the outline is accepted. It is brought to face -z here, and the order of
  // corners in the sides and ends below depends on that.
  if (FaceNormal(atDepth(0)).z > 0) std::ranges::reverse(outline);
  const std::vector<Vec3> front = atDepth(-depth / 2);
  const std::vector<Vec3> back = atDepth(depth / 2);

  Model model;
  Vec2 middle;
  for (const Vec2& point : outline) middle += point / static_cast<float>(outline.size());
  // Fanning the ends out from the middle allows outlines with a notch, as long as the middle sees
  // every corner. A triangle needs no extra point.
  const bool fromMiddle = outline.size() > 3;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    model.AddFace({front[i], back[i], back[next], front[next]}, paint);
    if (!fromMiddle) continue;
    model.AddFace({{middle, -depth / 2}, front[i], front[next]}, paint);
    model.AddFace({{middle, depth / 2}, back[next], back[i]}, paint);
  }
  if (!fromMiddle) {
    model.AddFace(front, paint);
    // The back end runs in reverse, so that it faces +z.
    model.AddFace({back.rbegin(), back.rend()}, paint);
  }
  return model;
}

Model Gable(Vec3 size, Paint paint) {
  const Vec3 half = size / 2.f;
  return Prism({{-half.x, -half.y}, {0, half.y}, {half.x, -half.y}}, size.z, paint);
}

Model Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides) {
  // The two ends must differ, or there is no direction to aim in.
  const Vec3 aim = engine::EulerAngles(engine::LookRotation(to - from));
  // The first turn lays the cylinder from y along z, the axis that the look rotation aims. The
  // move comes last, because the turns are about the origin.
  return Cylinder(radius, glm::distance(from, to), paint, sides)
      .Turned(90, 0, 0)
      .Turned(aim.x, aim.y, aim.z)
      .At((from + to) / 2.f);
}

engine::MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& build) {
  // The name is the whole key: a second call with the same name returns the first mesh and never
  // runs `build`, so the name must tell apart whatever `build` varies by. The reference holds even
  // if `build` shares meshes itself, since an unordered_map does not move its elements when it
  // grows.
  engine::MeshPtr& mesh = engine::Global<std::unordered_map<std::string, engine::MeshPtr>>()[name];
  if (!mesh) mesh = build().ToMesh();
  return mesh;
}

// The mesh sits on a new child, so the caller can move or scale it through the returned renderer
// without touching the parent.
engine::MeshRenderer& Prop(engine::SceneObject& parent, std::string name, engine::MeshPtr mesh,
                           Vec3 position) {
  return engine::AddMesh(Marker(parent, std::move(name), position), std::move(mesh));
}

engine::SceneObject& Marker(engine::SceneObject& parent, std::string name, Vec3 position) {
  engine::SceneObject& child = engine::SceneObject::Create(std::move(name), parent.Transform());
  child.Transform().SetLocalPosition(position);
  return child;
}

}  // namespace content
