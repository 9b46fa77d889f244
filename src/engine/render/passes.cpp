#include "engine/render/passes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/changed_rows.h"
#include "engine/render/effect_painter.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_map.h"
#include "engine/render/smooth_target.h"
#include "engine/render/surface_shader.h"
#include "engine/scene/scene_object.h"

namespace engine::render {
namespace {

/// The most calls that a picture's meshes may take.
struct CallLimits {
  std::size_t opaque;
  std::size_t shadows;
};

constexpr CallLimits kWorldLimits{32, 16};
constexpr CallLimits kCanvasLimits{4, 2};

constexpr Vec3 kCanvasSunDirection{0.17f, -0.45f, 0.88f};

// Each shadow map is only quick for as long as it sees the same things.
struct WorldShadows : ShadowMap {};
struct CanvasShadows : ShadowMap {};

struct ScreenTarget : SmoothTarget {
  /// Where the picture goes once it has been drawn.
  std::optional<GLuint> destination;
};
struct OverlayTarget : SmoothTarget {};

GLint Query(GLenum state) {
  GLint value = 0;
  glGetIntegerv(state, &value);
  return value;
}

Vec2i ScreenSize() {
  const ScreenInfo screen = CurrentScreen();
  return {screen.width, screen.height};
}

/// Switches the scissor test off, and in the end puts it back as it was.
class WithoutScissor {
 public:
  WithoutScissor() : wasOn(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_SCISSOR_BOX, box.data());
    glDisable(GL_SCISSOR_TEST);
  }

  ~WithoutScissor() {
    glScissor(box[0], box[1], box[2], box[3]);
    (wasOn ? glEnable : glDisable)(GL_SCISSOR_TEST);
  }

 private:
  bool wasOn;
  std::array<GLint, 4> box{};
};

/// Draws the list into the bound framebuffer, over that colour. Other rows stay as they are.
void Paint(DrawList& list, Color background, const Lighting& lighting, ShadowMap& shadows, CallLimits limits,
           RowSpan rows) {
  const WithoutScissor unclipped;
  const GLuint target = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  MeshBatcher& batcher = Global<MeshBatcher>();
  batcher.FreeUnusedMeshes();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);

  const Vec2i size = ScreenSize();
  const auto bindTarget = [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    if (rows.count < size.y) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, rows.first, size.x, rows.count);
    }
  };
  // Cleared first, so that a software rasteriser clears while the shadows are being set up.
  bindTarget();
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The rows are the picture's, not the shadow map's.
  glDisable(GL_SCISSOR_TEST);
  shadows.Update(list.casters, lighting, batcher, limits.shadows);
  bindTarget();
  // Triangles come last first, and of two in one plane the mesh's earlier one shows.
  glDepthFunc(GL_LEQUAL);
  Global<SurfaceShader>().Use(list.view, lighting, shadows);
  batcher.Draw(list.opaque, limits.opaque);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::ranges::sort(list.blended, {},
                    [](const MeshItem& item) { return std::pair(item.queue, -item.distance); });
  batcher.DrawInOrder(list.blended);
  glDisable(GL_CULL_FACE);
  Global<EffectPainter>().Draw(list);

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

/// The box around all that the list shows.
Bounds Extent(const DrawList& list) {
  Bounds extent{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const MeshItem& item : list.opaque) extent.Enclose(item.bounds);
  for (const MeshItem& item : list.blended) extent.Enclose(item.bounds);
  for (const EffectVertex& vertex : list.effects) extent.Enclose(vertex.position);
  return extent;
}

/// Draws the list over what the bound framebuffer shows.
void PaintOver(DrawList& list, const Camera& camera, const Lighting& lighting, ShadowMap& shadows,
               CallLimits limits) {
  const Bounds seen =
      camera.orthographic ? Extent(list).Transformed(camera.ViewProjection()) : Bounds{Vec3(-1), Vec3(1)};
  const auto toPixels = [](Vec2 point) {
    return glm::clamp(point * 0.5f + 0.5f, 0.f, 1.f) * Vec2(ScreenSize());
  };
  const Vec2i low = glm::floor(toPixels(seen.min));
  const Vec2i high = glm::ceil(toPixels(seen.max));

  const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  Global<OverlayTarget>().Bind(ScreenSize(), true);
  Paint(list, kClear, lighting, shadows, limits, {low.y, high.y - low.y});
  Global<OverlayTarget>().BlendOnto(destination, low, high);
}

}  // namespace

void DrawWorld(const Camera& camera, bool first) {
  DrawList& list = Global<DrawList>();
  list.Begin(camera);
  if (camera.cullingMask != 0) {
    for (const Renderer* renderer : Renderer::AllEnabled()) {
      if (camera.cullingMask & LayerBit(renderer->Object().Layer())) renderer->Submit(list);
    }
  }

  const bool anything = list.HasMeshes() || !list.effects.empty();
  const Color background = camera.clearColor.WithAlpha(1);
  if (first && anything) {
    const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
    ChangedRows& changes = Global<ChangedRows>();
    if (!Global<ScreenTarget>().Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0)) changes.Forget();
    const RowSpan rows = changes.Find(list, WorldLighting(), background, ScreenSize());
    if (rows.count < ScreenSize().y) {
      // Outside the rows that are drawn again they would only cost their vertices.
      const auto elsewhere = [&](const MeshItem& item) {
        return !changes.Reaches(item.bounds, rows, ScreenSize().y);
      };
      std::erase_if(list.opaque, elsewhere);
      std::erase_if(list.blended, elsewhere);
    }
    if (rows.count > 0) Paint(list, background, WorldLighting(), Global<WorldShadows>(), kWorldLimits, rows);
    Global<ScreenTarget>().destination = destination;
  } else if (first) {
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT);
  } else if (anything) {
    PaintOver(list, camera, WorldLighting(), Global<WorldShadows>(), kWorldLimits);
  }
}

void ShowWorld() {
  ScreenTarget& target = Global<ScreenTarget>();
  if (!target.destination) return;
  const WithoutScissor unclipped;
  target.CopyTo(*std::exchange(target.destination, std::nullopt));
}

void ForgetKeptPictures() {
  Global<ChangedRows>().Forget();
  Global<WorldShadows>().Forget();
  Global<CanvasShadows>().Forget();
}

void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) {
  DrawList& list = Global<DrawList>();
  list.Begin(camera);
  for (const Renderer* renderer : renderers) renderer->Submit(list);

  if (list.HasMeshes()) {
    const Lighting lighting{.sunDirection = camera.Transform().ToWorldDirection(kCanvasSunDirection),
                            .shadowArea = Extent(list)};
    PaintOver(list, camera, lighting, Global<CanvasShadows>(), kCanvasLimits);
  } else {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Global<EffectPainter>().Draw(list);
    glDisable(GL_BLEND);
  }
}

}  // namespace engine::render
