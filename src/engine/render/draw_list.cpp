/*
 * Sorts a picture's meshes into opaque, blended and shadow casting lists, with their surfaces
 * packed for drawing. `Begin` has to come first, since it empties the lists and sets the view from
 * which `AddMesh` takes depth and culling. Items point to the caller's mesh pointer and matrix, so
 * both must stay in place while the list is used.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine::render {
namespace {

constexpr int kBlendedQueue = 3000;
constexpr float kAlphaCutoff = 0.5f;

/// Every blend mode comes down to premultiplied colour and a coverage, so that all share one GL state.
Style StyleOf(const Surface& surface) {
  const Material& material = *surface.material;
  const BlendFactor destination = material.DestinationBlend();
  // Coverage is how much of the background is hidden. At alpha 0.25, an opaque surface gets
  // strength and coverage 1, an additive one 0.25 and 0, and a mixing one 0.25 for both.
  const float coverage = destination == BlendFactor::Zero  ? 1
                         : destination == BlendFactor::One ? 0
                                                           : surface.color.a;
  const float strength = destination == BlendFactor::Zero ? 1 : surface.color.a;
  return {Rgba::From(surface.color.WithAlpha(strength)),
          Rgba::From(surface.emission.WithAlpha(material.shading == Shading::Lit ? 0 : 1)),
          Rgba::From(
              {surface.smoothness, surface.metallic, material.overridesVertexColors ? 1.f : 0.f, coverage})};
}

}  // namespace

void DrawList::Begin(const Camera& camera) {
  const Transform& pose = camera.Transform();
  // The last value has w = 0 for a direction towards the viewer, the same everywhere, and w = 1
  // for an eye position.
  view = {camera.ViewProjection(), pose.Right(), pose.Up(), pose.Forward(),
          camera.orthographic ? Vec4(-pose.Forward(), 0) : Vec4(pose.Position(), 1)};
  const Mat4 rows = glm::transpose(view.viewProjection);
  // A point is in view when -w <= x <= w and -w <= y <= w in clip space; each sum or difference of
  // rows is one of these tests. Near and far are not tested.
  sidePlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  opaque.clear();
  blended.clear();
  casters.clear();
  effects.clear();
}

void DrawList::AddMesh(const MeshPtr& mesh, const Mat4& matrix, const Surface& surface, bool castShadows,
                       std::uint8_t hiddenFaces) {
  const Material& material = *surface.material;
  // The cutoff applies to the surface's alpha as a whole, so a mesh below it casts no shadow
  // either.
  if (material.TestsAlpha() && surface.color.a < kAlphaCutoff) return;

  const Bounds bounds = mesh->Bounds().Transformed(matrix);
  // A box shrunk to a point has nothing to draw; a merely flat one stays.
  if (bounds.min == bounds.max) return;
  // Depth is measured along the view direction from the world's origin, which shifts all items
  // equally and leaves their order intact. A negative determinant means the matrix mirrors, which
  // reverses the winding of triangles.
  const MeshItem item{&mesh,
                      &matrix,
                      bounds,
                      StyleOf(surface),
                      glm::dot(bounds.Center(), view.forward),
                      material.renderQueue == Material::kDefaultQueue ? kBlendedQueue : material.renderQueue,
                      glm::determinant(glm::mat3(matrix)) < 0,
                      hiddenFaces};
  const bool isOpaque = material.DestinationBlend() == BlendFactor::Zero;
  // Casters are taken before the view test, since something off screen can throw its shadow into
  // the picture.
  if (isOpaque && castShadows) casters.push_back(item);
  if (InView(bounds)) (isOpaque ? opaque : blended).push_back(item);
}

void DrawList::AddQuad(const std::array<EffectVertex, 4>& corners) {
  // Two triangles share the diagonal from 0 to 2, so the corners must run around the quad.
  for (const int corner : {0, 1, 2, 0, 2, 3}) effects.push_back(corners[corner]);
}

bool DrawList::InView(const Bounds& bounds) const {
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.f;
  return std::ranges::all_of(sidePlanes, [&](Vec4 plane) {
    // Tests the corner furthest along the plane's normal. For plane (1, 0, 0, 5), a box centred at
    // x = -6 with half size 2 gives -1 + 2 = 1 and passes.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

Rgba EffectColor(Color color, const Surface& surface, float glow) {
  const Color tinted = color * surface.color + surface.emission.WithAlpha(0);
  // Glow lowers only the coverage: alpha 0.8 at glow 0.25 leaves 0.6, and at glow 1 leaves 0, so
  // the colour is purely added.
  return Rgba::From(tinted.Shaded(tinted.a).WithAlpha(tinted.a * (1 - glow)));
}

}  // namespace engine::render
