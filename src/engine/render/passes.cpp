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
#include "engine/render/world_painter.h"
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
struct WorldShadows : ShadowMap {
  // While another thread draws with one map, the next picture's shadows go into the other.
  WorldShadows() : ShadowMap(WorldPainter::Available()) {}
};
struct CanvasShadows : ShadowMap {};

/// A picture of the first camera.
struct WorldPicture : SmoothTarget {
  /// Where it goes once it has been drawn.
  std::optional<GLuint> destination;
  /// The job of the world's thread that draws it last, if any.
  WorldPainter::Ticket ticket = 0;
  /// What it keeps from the last time it was drawn.
  ChangedRows changes;
};

/// The world's thread draws into two pictures in turn, so that it can go on with the next while the last
/// is shown; without it there is one.
struct WorldPictures {
  std::array<WorldPicture, 2> pictures;
  std::size_t drawn = 0;  ///< The one that the frame draws into.

  WorldPicture& Drawn() { return pictures.at(drawn); }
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
  bool handed = false;    ///< To the world's thread, which draws those rows.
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

void BindRows(GLuint target, RowSpan rows) { render::BindRows(target, rows, ScreenSize()); }

/// What the frame's own context draws meshes with.
struct OwnPainters : Painters {};

/// Draws the first camera's meshes on a thread of its own, once that is asked for. It is made after what it
/// draws with, and ends before that and the pictures that it draws into. It is not asked for by the game:
/// the software rasteriser lets one context look into what another is drawing without asking it, and now
/// and then that meets what the other is changing, which crashes the game.
struct WorldThread {
  WorldPictures pictures;
  std::unique_ptr<WorldPainter> painter;

  /// Before the frame's context touches what it draws with.
  void Finish() const {
    if (painter) painter->Finish();
  }
};

/// The first half of drawing a list: brings the shadows up to date. Leaves the framebuffer that was bound
/// bound, with a viewport of the whole screen.
void UpdateShadows(const DrawList& list, const Lighting& lighting, ShadowMap& shadows,
                   std::size_t callLimit) {
  const WithoutScissor unclipped;
  const GLuint target = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  MeshBatcher& batcher = Global<OwnPainters>().batcher;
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

/// Draws the list into the bound framebuffer, over that colour. Other rows stay as they are.
void Paint(DrawList& list, Color background, const Lighting& lighting, ShadowMap& shadows, CallLimits limits,
           RowSpan rows) {
  UpdateShadows(list, lighting, shadows, limits.shadows);
  PaintMeshes(list, background, lighting, shadows.Snapshot(), limits.opaque, rows, ScreenSize(),
              Global<OwnPainters>());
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

/// Draws the first camera's meshes and effects into the bound picture.
void PaintWorld(Color background, RowSpan rows) {
  PaintMeshes(Global<DrawList>(), background, WorldLighting(), Global<WorldShadows>().Snapshot(),
              kWorldLimits.opaque, rows, ScreenSize(), Global<OwnPainters>());
  Global<WorldThread>().pictures.Drawn().ticket = 0;
}

/// Hands the first camera's meshes and effects over to the world's thread, with copies of what the next
/// frame changes, to be drawn into the frame's picture.
void HandOverWorld(Color background, RowSpan rows) {
  DrawList& list = Global<DrawList>();
  const ShadowSnapshot shadows = Global<WorldShadows>().Snapshot();
  WorldPicture& target = Global<WorldThread>().pictures.Drawn();
  WorldJob job{.background = background,
               .lighting = WorldLighting(),
               .shadows = shadows,
               .callLimit = kWorldLimits.opaque,
               .rows = rows,
               .screen = ScreenSize(),
               .colorBuffer = target.ColorBuffer(),
               .depthBuffer = target.DepthBuffer(),
               .generation = target.Generation()};
  job.list.view = list.view;
  std::swap(job.list.opaque, list.opaque);
  std::swap(job.list.blended, list.blended);
  std::swap(job.list.effects, list.effects);
  const std::size_t count = job.list.opaque.size() + job.list.blended.size();
  job.matrices.reserve(count);
  job.meshes.reserve(count);
  for (std::vector<MeshItem>* items : {&job.list.opaque, &job.list.blended}) {
    Global<OwnPainters>().batcher.Resolve(*items);
    for (MeshItem& item : *items) {
      item.matrix = &job.matrices.emplace_back(*item.matrix);
      item.mesh = &job.meshes.emplace_back(*item.mesh);
    }
  }
  target.ticket = Global<WorldThread>().painter->Paint(std::move(job));
}

/// The first camera's picture. The last ones are shown first if the screen has changed size under them.
WorldPicture& ScreenPicture() {
  WorldPicture& picture = Global<WorldThread>().pictures.Drawn();
  if (picture.Size() != ScreenSize()) {
    ShowPicture();
    // Its buffers are about to be made again.
    Global<WorldThread>().Finish();
  }
  return picture;
}

}  // namespace

void PrepareWorld(const Camera& camera) {
  PreparedWorld& prepared = Global<PreparedWorld>();
  prepared = {.camera = &camera};
  DrawList& list = Global<DrawList>();
  Gather(list, camera);
  const bool ownThread = Global<WorldThread>().painter != nullptr;
  if (ownThread) Global<WorldThread>().pictures.drawn ^= 1;
  WorldPicture& target = ScreenPicture();
  if (!list.HasMeshes() && list.effects.empty()) return;

  prepared.anything = true;
  const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  ChangedRows& changes = target.changes;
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
  if (prepared.rows.count > 0) {
    UpdateShadows(list, WorldLighting(), Global<WorldShadows>(), kWorldLimits.shadows);
    // The thread begins at once, while the last picture may still be drawn and shown.
    if (ownThread) {
      HandOverWorld(camera.clearColor.WithAlpha(1), prepared.rows);
      prepared.handed = true;
    }
  }
  BindRows(destination, {0, ScreenSize().y});
}

void DrawWorld(const Camera& camera, bool first) {
  if (first) {
    if (Global<PreparedWorld>().camera != &camera) PrepareWorld(camera);
    const PreparedWorld prepared = std::exchange(Global<PreparedWorld>(), {});
    const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
    const Color background = camera.clearColor.WithAlpha(1);
    if (prepared.anything) {
      WorldPicture& picture = Global<WorldThread>().pictures.Drawn();
      picture.Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0);
      if (prepared.rows.count > 0 && !prepared.handed) PaintWorld(background, prepared.rows);
      picture.destination = destination;
    } else {
      DrawBackground(background);
    }
    return;
  }

  DrawList& list = Global<DrawList>();
  Gather(list, camera);
  if (list.HasMeshes() || !list.effects.empty()) {
    // Its shadows go into the map that the first camera's picture may still be drawn with.
    Global<WorldThread>().Finish();
    PaintOver(list, camera, WorldLighting(), Global<WorldShadows>(), kWorldLimits);
  }
}

void DrawBackground(Color background) {
  WorldPicture& target = ScreenPicture();
  Global<WorldThread>().Finish();
  const GLuint destination = Query(GL_DRAW_FRAMEBUFFER_BINDING);
  target.Bind(ScreenSize(), Query(GL_ALPHA_BITS) > 0);
  target.changes.Forget();
  target.ticket = 0;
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
  WorldPictures& world = Global<WorldThread>().pictures;
  const WorldThread& thread = Global<WorldThread>();
  // The older first.
  for (const std::size_t which : {world.drawn ^ 1, world.drawn}) {
    WorldPicture& picture = world.pictures.at(which);
    const auto destination = std::exchange(picture.destination, std::nullopt);
    if (!destination) continue;
    if (thread.painter && picture.ticket) {
      thread.painter->Await(picture.ticket);
    } else {
      thread.Finish();
    }
    picture.CopyTo(*destination);
  }
  InterfaceTarget& interface = Global<InterfaceTarget>();
  if (const auto destination = std::exchange(interface.destination, std::nullopt)) {
    interface.layer->LayOnto(*destination, {}, interface.layer->Size());
  }
}

void DrawWorldOnItsOwnThread(bool allowed) {
  WorldThread& thread = Global<WorldThread>();
  thread.Finish();
  // Another thread counts its jobs afresh.
  for (WorldPicture& picture : Global<WorldThread>().pictures.pictures) picture.ticket = 0;
  if (!allowed) thread.painter.reset();
  if (allowed && !thread.painter) thread.painter = WorldPainter::Start();
}

void ForgetKeptPictures() {
  for (WorldPicture& picture : Global<WorldThread>().pictures.pictures) picture.changes.Forget();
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
    Global<OwnPainters>().effects.Draw(list);
    glDisable(GL_BLEND);
  }
}

}  // namespace engine::render
