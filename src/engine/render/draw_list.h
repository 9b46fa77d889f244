#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/surface.h"

namespace engine {
class Camera;
}

namespace engine::render {

/// A surface as the shader reads it.
struct Style {
  Rgba color;
  Rgba emission;  ///< Alpha: how much the surface ignores light.
  Rgba finish;    ///< Smoothness, metallic, overriding of vertex colours, and how much it covers.
};

/// Good for one frame, like everything in a `DrawList`.
struct MeshItem {
  const MeshPtr* mesh;
  const Mat4* matrix;
  Bounds bounds;
  Style style;
  float distance;
  int queue;
  bool mirrored;
  std::uint8_t hiddenFaces;  ///< As `MeshRenderer::hiddenFaces`.
};

struct EffectVertex {
  Vec3 position;
  Vec2 uv;
  Rgba color;  ///< Premultiplied.
};

/// Where the picture is taken from.
struct View {
  Mat4 viewProjection;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Vec4 eye;  ///< A position, or with w = 0 the direction towards an orthographic camera.

  Vec3 TowardsEye(Vec3 point) const { return Normalized(Vec3(eye) - point * eye.w); }
};

/// What renderers hand in for one picture. It keeps its memory from one to the next.
class DrawList {
 public:
  render::View view;
  std::vector<MeshItem> opaque;
  std::vector<MeshItem> blended;
  std::vector<MeshItem> casters;      ///< Also those that are out of view.
  std::vector<EffectVertex> effects;  ///< Triangles of particles and ribbons.

  bool HasMeshes() const { return !opaque.empty() || !blended.empty(); }

  void Begin(const Camera& camera);
  void AddMesh(const MeshPtr& mesh, const Mat4& matrix, const Surface& surface, bool castShadows,
               std::uint8_t hiddenFaces = 0);

  /// The corners in order around it.
  void AddQuad(const std::array<EffectVertex, 4>& corners);

 private:
  bool InView(const Bounds& bounds) const;

  std::array<Vec4, 4> sidePlanes;
};

/// The colour of an effect's vertex. `glow` is 0 for paint and 1 for light.
Rgba EffectColor(Color color, const Surface& surface, float glow);

}  // namespace engine::render
