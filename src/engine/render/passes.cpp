#include "engine/render/passes.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/engine.h"
#include "engine/render/camera.h"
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

// The most calls that the opaque meshes of one pass may take.
constexpr std::size_t kWorldCalls = 32;
constexpr std::size_t kWorldShadowCalls = 16;
constexpr std::size_t kCanvasCalls = 3;

constexpr Vec3 kCanvasSunDirection{0.3f, -0.62f, 0.72f};

struct Pipeline {
  DrawList list;
  MeshBatcher batcher;
  SurfaceShader surfaces;
  EffectPainter effects;
  SmoothTarget target;
};

struct WorldShadows : ShadowMap {};
struct CanvasShadows : ShadowMap {};

GLuint BoundFramebuffer() {
  GLint name = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &name);
  return name;
}

Vec2i ScreenSize() {
  const ScreenInfo screen = CurrentScreen();
  return {screen.width, screen.height};
}

void BeginSolids() {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
}

/// Draws the list into the bound framebuffer. It follows `BeginSolids` and undoes it.
void Paint(Pipeline& pipeline, const Lighting& lighting, const ShadowMap& shadows, std::size_t callLimit) {
  DrawList& list = pipeline.list;
  glViewport(0, 0, ScreenSize().x, ScreenSize().y);
  pipeline.surfaces.Use(list.view, lighting, shadows);
  pipeline.batcher.Draw(list.opaque, callLimit);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::ranges::sort(list.blended, {},
                    [](const MeshItem& item) { return std::pair(item.queue, -item.distance); });
  pipeline.batcher.DrawInOrder(list.blended);
  glDisable(GL_CULL_FACE);
  pipeline.effects.Draw(list);

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

/// The world's light from the viewer's side, with shadows all over the meshes.
Lighting CanvasLighting(const Camera& camera, std::span<const MeshItem> meshes) {
  Lighting lighting{.sunDirection = camera.Transform().ToWorldDirection(kCanvasSunDirection)};
  if (!meshes.empty()) lighting.shadowArea = meshes.front().bounds;
  for (const MeshItem& item : meshes) lighting.shadowArea.Enclose(item.bounds);
  return lighting;
}

}  // namespace

void DrawWorld(const Camera& camera, bool first) {
  if (camera.cullingMask == 0 && !first) return;
  const GLuint destination = BoundFramebuffer();
  Pipeline& pipeline = Global<Pipeline>();
  pipeline.batcher.FreeUnusedMeshes();
  pipeline.list.Begin(camera);
  for (const Renderer* renderer : Renderer::AllEnabled()) {
    if (camera.cullingMask & LayerBit(renderer->Object().Layer())) renderer->Submit(pipeline.list);
  }

  glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
  if (pipeline.list.Empty()) {
    if (first) glClear(GL_COLOR_BUFFER_BIT);
    return;
  }

  BeginSolids();
  ShadowMap& shadows = Global<WorldShadows>();
  shadows.Update(pipeline.list.casters, WorldLighting(), pipeline.batcher, kWorldShadowCalls);
  if (first) {
    pipeline.target.Bind(ScreenSize());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
  }
  glClear(GL_DEPTH_BUFFER_BIT | (first ? GL_COLOR_BUFFER_BIT : 0));
  Paint(pipeline, WorldLighting(), shadows, kWorldCalls);
  if (first) pipeline.target.CopyTo(destination);
}

void DrawRenderers(const Camera& camera, std::span<Renderer* const> renderers) {
  const GLuint destination = BoundFramebuffer();
  Pipeline& pipeline = Global<Pipeline>();
  pipeline.list.Begin(camera);
  for (const Renderer* renderer : renderers) renderer->Submit(pipeline.list);

  std::array<GLint, 4> clip{};
  glGetIntegerv(GL_SCISSOR_BOX, clip.data());
  const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);

  BeginSolids();
  const Lighting lighting = CanvasLighting(camera, pipeline.list.opaque);
  ShadowMap& shadows = Global<CanvasShadows>();
  shadows.Update(pipeline.list.casters, lighting, pipeline.batcher, kCanvasCalls);

  glBindFramebuffer(GL_FRAMEBUFFER, destination);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  glScissor(clip[0], clip[1], clip[2], clip[3]);
  if (clipped) glEnable(GL_SCISSOR_TEST);
  Paint(pipeline, lighting, shadows, kCanvasCalls);
}

}  // namespace engine::render
