#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {
class MeshRenderer;
class SceneObject;
}  // namespace engine

namespace content {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

/// What a shape is coloured with. A plain colour stays as it is under any material.
struct Paint {
  Color color;
  float tint = 0;

  constexpr Paint(Color color, float tint = 0) : color(color), tint(tint) {}
};

/// The material's colour, darker for a `shade` below 1: one mesh then serves every palette.
constexpr Paint Tinted(float shade = 1) { return {engine::kWhite.Shaded(shade), 1}; }

/// Triangles under construction. Shapes are placed and summed:
///
///     Box({2, 1, 3}, kRed).At(0, 1, 0) +
///         Cylinder(0.4f, 0.2f, kIron).Turned(0, 0, 90).At(1, 0.4f, 0).Paired()
class Model {
 public:
  Model At(Vec3 offset) const;
  Model At(float x, float y, float z) const { return At({x, y, z}); }

  /// By Euler angles about the origin.
  Model Turned(float x, float y, float z) const;

  /// A negative factor mirrors.
  Model Scaled(Vec3 factors) const;
  Model Scaled(float factor) const { return Scaled(Vec3(factor)); }

  /// Itself and its mirror image across x = 0.
  Model Paired() const { return *this + Scaled({-1, 1, 1}); }

  /// `count` copies, evenly turned about the y axis.
  Model Around(int count) const;

  /// `count` copies, each `step` further.
  Model Repeated(int count, Vec3 step) const;

  /// Lifted so that its lowest point is on y = 0.
  Model Grounded() const;

  /// With every triangle flat-shaded.
  Model Faceted() const;

  Model& operator+=(const Model& other);
  friend Model operator+(Model a, const Model& b) { return std::move(a += b); }

  /// Adds a flat convex polygon whose corners run clockwise when seen from its front.
  void AddFace(const std::vector<Vec3>& corners, Paint paint);

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  engine::MeshPtr ToMesh() const;

  /// Its triangles, sorted into the squares of a grid on the ground that has that pitch.
  std::vector<Model> Parcels(float pitch) const;

 private:
  friend Model Lathe(const std::vector<Vec2>& profile, Paint paint, int sides);

  Model Transformed(const engine::Mat4& matrix) const;

  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Every shape is centred on the origin, and round ones stand along y.

Model Box(Vec3 size, Paint paint);

/// A box with its edges cut off by `bevel`: 44 triangles for a box's 12.
Model BevelledBox(Vec3 size, Paint paint, float bevel = 0.08f);

/// One face, looking up.
Model Tile(Vec2 size, Paint paint);

/// A profile of (radius, height) points, from the bottom up, spun about y. Sharp corners stay sharp.
Model Lathe(const std::vector<Vec2>& profile, Paint paint, int sides = 10);

Model Taper(float bottomRadius, float topRadius, float height, Paint paint, int sides = 10);
Model Cylinder(float radius, float height, Paint paint, int sides = 10);
Model Cone(float radius, float height, Paint paint, int sides = 10);
Model Sphere(float radius, Paint paint, int sides = 10);
Model Capsule(float radius, float height, Paint paint, int sides = 10);
Model Torus(float radius, float thickness, Paint paint, int sides = 12);

/// The upper half of a sphere, standing on y = 0.
Model Dome(float radius, Paint paint, int sides = 10);

Model Pyramid(Vec3 size, Paint paint);

/// An outline in x and y, drawn out along z. Every corner must be visible from the corners' mean.
Model Prism(std::vector<Vec2> outline, float depth, Paint paint);

/// A pitched roof whose ridge runs along z.
Model Gable(Vec3 size, Paint paint);

/// A cylinder from one point to another.
Model Rod(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 6);

/// The mesh of that name, built once per launch. Objects that share a mesh are drawn together.
engine::MeshPtr SharedMesh(const std::string& name, const std::function<Model()>& build);

/// A child of `parent` that shows the mesh.
engine::MeshRenderer& Prop(engine::SceneObject& parent, std::string name, engine::MeshPtr mesh,
                           Vec3 position = {});

/// An empty child: a pivot, or a point of reference.
engine::SceneObject& Marker(engine::SceneObject& parent, std::string name, Vec3 position = {});

}  // namespace content
