#include "engine/render/world_painter.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

namespace engine::render {
namespace {

/// It belongs to the frame's context, which outlives launches of the engine; so it is no `Global`.
SharedContextMaker& Maker() {
  static SharedContextMaker maker;
  return maker;
}

void Await(void* fence) {
  const auto sync = static_cast<GLsync>(fence);
  glClientWaitSync(sync, 0, GL_TIMEOUT_IGNORED);
  glDeleteSync(sync);
}

}  // namespace

void SetSharedContextMaker(SharedContextMaker maker) { Maker() = std::move(maker); }

WithoutScissor::WithoutScissor() : wasOn(glIsEnabled(GL_SCISSOR_TEST)) {
  glGetIntegerv(GL_SCISSOR_BOX, box.data());
  glDisable(GL_SCISSOR_TEST);
}

WithoutScissor::~WithoutScissor() {
  glScissor(box[0], box[1], box[2], box[3]);
  (wasOn ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

void BindRows(unsigned target, RowSpan rows, Vec2i screen) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, screen.x, screen.y);
  if (rows.count < screen.y) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, rows.first, screen.x, rows.count);
  }
}

void PaintMeshes(DrawList& list, Color background, const Lighting& lighting, const ShadowSnapshot& shadows,
                 std::size_t callLimit, RowSpan rows, Vec2i screen, Painters& painters) {
  const WithoutScissor unclipped;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  BindRows(target, rows, screen);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  // Triangles come last first, and of two in one plane the mesh's earlier one shows.
  glDepthFunc(GL_LEQUAL);
  painters.surfaces.Use(list.view, lighting, shadows);
  painters.batcher.Draw(list.opaque, callLimit);

  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  std::ranges::sort(list.blended, {},
                    [](const MeshItem& item) { return std::pair(item.queue, -item.distance); });
  painters.batcher.DrawInOrder(list.blended);
  glDisable(GL_CULL_FACE);
  painters.effects.Draw(list);

  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

bool WorldPainter::Available() { return Maker() && gl::InSoftware(); }

std::unique_ptr<WorldPainter> WorldPainter::Start() {
  if (!Available()) return nullptr;
  std::unique_ptr<SharedContext> context = Maker()();
  return context ? std::make_unique<WorldPainter>(std::move(context)) : nullptr;
}

WorldPainter::WorldPainter(std::unique_ptr<SharedContext> shared)
    : context(std::move(shared)), thread([this] { Run(); }) {}

WorldPainter::~WorldPainter() {
  {
    const std::scoped_lock lock(mutex);
    quitting = true;
  }
  changed.notify_all();
  thread.join();
  if (done) glDeleteSync(static_cast<GLsync>(done));
}

void WorldPainter::Paint(WorldJob job) {
  void* ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  {
    const std::scoped_lock lock(mutex);
    waiting.emplace(Handed{std::move(job), ready});
    busy = true;
  }
  changed.notify_all();
}

void WorldPainter::Finish() {
  std::unique_lock lock(mutex);
  changed.wait(lock, [this] { return !busy; });
  const gl::Statistics calls = std::exchange(counted, {});
  gl::FrameStatistics().drawCalls += calls.drawCalls;
  gl::FrameStatistics().triangles += calls.triangles;
  if (done) Await(std::exchange(done, nullptr));
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void WorldPainter::Run() {
  context->MakeCurrent();
  {
    // Made, used and deleted in this thread's context.
    std::unique_ptr<Painters> painters;
    std::unique_ptr<gl::Framebuffer> framebuffer;
    int generation = 0;
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return waiting || quitting; });
      if (!waiting) break;
      Handed handed = std::move(*waiting);
      waiting.reset();
      lock.unlock();

      std::exception_ptr failed;
      void* finished = nullptr;
      gl::Statistics calls;
      try {
        Await(handed.ready);
        const WorldJob& job = handed.job;
        if (!painters) painters = std::make_unique<Painters>();
        if (!framebuffer || generation != job.generation) {
          framebuffer = std::make_unique<gl::Framebuffer>();
          generation = job.generation;
          glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Name());
          glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, job.colorBuffer);
          glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, job.depthBuffer);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer->Name());
        gl::CountInto(&calls);
        PaintMeshes(handed.job.list, job.background, job.lighting, job.shadows, job.callLimit, job.rows,
                    job.screen, *painters);
        gl::CountInto(nullptr);
        finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
      } catch (...) {
        gl::CountInto(nullptr);
        failed = std::current_exception();
      }
      // Its meshes may be let go only once the job is drawn.
      handed = {};

      lock.lock();
      if (done) glDeleteSync(static_cast<GLsync>(done));
      done = finished;
      counted.drawCalls += calls.drawCalls;
      counted.triangles += calls.triangles;
      if (failed) failure = failed;
      busy = false;
      changed.notify_all();
    }
  }
  context->Release();
}

}  // namespace engine::render
