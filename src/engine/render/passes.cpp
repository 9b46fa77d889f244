#include "engine/render/passes.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/changed_rows.h"
#include "engine/render/effect_painter.h"
#include "engine/render/layer.h"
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

/// The interface is drawn apart from the world and laid over it only when the picture is shown, so that
/// nothing of a frame waits for its world to have been drawn.
struct InterfaceTarget {
  std::unique_ptr<Layer> layer;
  /// Where the layer goes; there is none until the frame's interface has begun.
  std::optional<GLuint> destination;
};

/// The first camera's picture, from `PrepareWorld` until `DrawWorld` draws it.
struct PreparedWorld {
  const Camera* camera = nullptr;
  bool anything = false;  ///< When there is nothing, the background is all.
  RowSpan rows;           ///< Those of the picture that are drawn again.
};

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

/// Binds the framebuffer with a viewport of the whole screen, and lets only those rows through.
void BindRows(GLuint target, RowSpan rows) {
  const Vec2i size = ScreenSize();
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
  if (rows.count < size.y) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, rows.first, size.x, rows.count);
  }
}

/// The first half of drawing a list: brings the shadows up to date. Leaves the framebuffer that was bound
/// bound, with a viewport of the whole screen.
void UpdateShadows(const DrawList& list, const Lighting& lighting, ShadowMap& shadows,
                   std::size_t callLimit) {
  const WithoutScissor unclipped;
  const GLuint target = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  MeshBatcher& batcher = Global<MeshBatcher>();
  batcher.FreeUnusedMeshes();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  shadows.Update(list.casters, lighting, batcher, callLimit);
  BindRows(target, {0, ScreenSize().y});
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

/// The second half: draws the list into the rows of the bound framebuffer, over that colour.
void PaintMeshes(DrawList& list, Color background, const Lighting& lighting, const ShadowMap& shadows,
                 std::size_t callLimit, RowSpan rows) {
  const WithoutScissor unclipped;
  BindRows(Query(GL_DRAW_FRAMEBUFFER_BINDING), rows);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  MeshBatcher& batcher = Global<MeshBatcher>();
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // Triangles come last first, and of two in one plane the mesh's earlier one shows.
  glDepthFunc(GL_LEQUAL);
  Global<SurfaceShader>().Use(list.view, lighting, shadows);
  batcher.Draw(list.opaque, callLimit);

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

/// Draws the list into the bound framebuffer, over that colour. Other rows stay as they are.
void Paint(DrawList& list, Color background, const Lighting& lighting, ShadowMap& shadows, CallLimits limits,
           RowSpan rows) {
  UpdateShadows(list, lighting, shadows, limits.shadows);
  PaintMeshes(list, background, lighting, shadows, limits.opaque, rows);
}

/// Starts the list with what the renderers on the camera's layers show.
void Gather(DrawList& list, const Camera& camera) {
  list.Begin(camera);
  if (camera.cullingMask == 0) return;
  for (const Renderer* renderer : Renderer::AllEnabled()) {
    if (camera.cullingMask & LayerBit(renderer->Object().Layer())) renderer->Submit(list);
  }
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

/// The first camera's picture. The last one is shown first if the screen has changed size under it.
ScreenTarget& ScreenPicture() {
  ScreenTarget& target = Global<ScreenTarget>();
  if (target.destination && target.Size() != ScreenSize()) ShowPicture();
  return target;
}

}  // namespace

void PrepareWorld(const Camera& camera) {
  PreparedWorld& prepared = Global<PreparedWorld>();
  prepared = {.camera = &camera};
  DrawList& list = Global<DrawList>();
  Gather(list, camera);
  ScreenTarget& target = ScreenPicture();
  if (!list.HasMeshes() && list.effects.empty()) return;

  prepared.anything = true;
  const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  ChangedRows& changes = Global<ChangedRows>();
  if (!target.Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0)) changes.Forget();
  prepared.rows = changes.Find(list, WorldLighting(), camera.clearColor.WithAlpha(1), ScreenSize());
  if (prepared.rows.count < ScreenSize().y) {
    // Outside the rows that are drawn again they would only cost their vertices.
    const auto elsewhere = [&](const MeshItem& item) {
      return !changes.Reaches(item.bounds, prepared.rows, ScreenSize().y);
    };
    std::erase_if(list.opaque, elsewhere);
    std::erase_if(list.blended, elsewhere);
  }
  if (prepared.rows.count > 0)
    UpdateShadows(list, WorldLighting(), Global<WorldShadows>(), kWorldLimits.shadows);
  BindRows(destination, {0, ScreenSize().y});
}

void DrawWorld(const Camera& camera, bool first) {
  if (first) {
    if (Global<PreparedWorld>().camera != &camera) PrepareWorld(camera);
    const PreparedWorld prepared = std::exchange(Global<PreparedWorld>(), {});
    const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
    const Color background = camera.clearColor.WithAlpha(1);
    if (prepared.anything) {
      Global<ScreenTarget>().Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0);
      if (prepared.rows.count > 0) {
        PaintMeshes(Global<DrawList>(), background, WorldLighting(), Global<WorldShadows>(),
                    kWorldLimits.opaque, prepared.rows);
      }
      Global<ScreenTarget>().destination = destination;
    } else {
      DrawBackground(background);
    }
    return;
  }

  DrawList& list = Global<DrawList>();
  Gather(list, camera);
  if (list.HasMeshes() || !list.effects.empty()) {
    PaintOver(list, camera, WorldLighting(), Global<WorldShadows>(), kWorldLimits);
  }
}

void DrawBackground(Color background) {
  ScreenTarget& target = ScreenPicture();
  const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  target.Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0);
  Global<ChangedRows>().Forget();
  const WithoutScissor unclipped;
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  target.destination = destination;
}

void BeginInterface(unsigned destination) {
  InterfaceTarget& target = Global<InterfaceTarget>();
  if (target.destination) {
    target.layer->Bind();
    return;
  }
  target.destination = destination;
  if (!target.layer || target.layer->Size() != ScreenSize())
    target.layer = std::make_unique<Layer>(ScreenSize());
  const WithoutScissor unclipped;
  target.layer->Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void EndInterface() {
  const InterfaceTarget& target = Global<InterfaceTarget>();
  if (target.destination) BindRows(*target.destination, {0, ScreenSize().y});
}

void ShowPicture() {
  const WithoutScissor unclipped;
  ScreenTarget& world = Global<ScreenTarget>();
  if (world.destination) world.CopyTo(*std::exchange(world.destination, std::nullopt));
  InterfaceTarget& interface = Global<InterfaceTarget>();
  if (const auto destination = std::exchange(interface.destination, std::nullopt)) {
    interface.layer->LayOnto(*destination, {}, interface.layer->Size());
  }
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
