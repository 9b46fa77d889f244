/*
 * Draws a picture's meshes and effects, either in whatever context is current, with `PaintMeshes`,
 * or as jobs on a second thread whose context shares objects with the frame's. `Paint` puts a
 * fence behind the caller's commands and queues the job; `Run` waits for that fence, draws, and
 * leaves a fence of its own; `Await` blocks until the job is finished and then waits for that
 * second fence. The mutex guards the queues, counters and failure. One condition variable wakes
 * both sides, so each change notifies all.
 */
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

// Uses the fence up: it is deleted after the wait, so each can be awaited only once. The wait
// itself flushes nothing, so whoever makes a fence has to flush after it, or this could block
// forever.
void AwaitFence(void* fence) {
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

// Leaves the scissor test alone when the rows fill the screen, so it has to be off beforehand.
// With `first` 200 and `count` 100 on a screen 720 high, only rows 200 to 299 can change.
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
  // Also undoes the scissor that `BindRows` sets, even when drawing throws.
  const WithoutScissor unclipped;
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  BindRows(target, rows, screen);
  glClearColor(background.r, background.g, background.b, background.a);
  // A clear ignores the viewport but heeds the scissor, which is what keeps it to the job's rows.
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
  // Expects colours that are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // Lower queues come first, and within a queue the farthest. Items of (queue, distance) (1, 5),
  // (1, 9) and (0, 2) are drawn as (0, 2), (1, 9), (1, 5). The sort is not stable, so full ties
  // may come in either order.
  std::ranges::sort(list.blended, {},
                    [](const MeshItem& item) { return std::pair(item.queue, -item.distance); });
  painters.batcher.DrawInOrder(list.blended);
  // Effects show both of their sides. They are still tested against the depth of the opaque
  // meshes, but write none.
  glDisable(GL_CULL_FACE);
  painters.effects.Draw(list);

  // With the mask left off, the next clear of the depth buffer would do nothing.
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

// The thread is the last member, so all that `Run` touches exists before it starts.
WorldPainter::WorldPainter(std::unique_ptr<SharedContext> shared)
    : context(std::move(shared)), thread([this] { Run(); }) {}

// Jobs still waiting are drawn before the join returns. The fences of those never awaited are
// deleted here, which takes a current context that shares them.
WorldPainter::~WorldPainter() {
  {
    const std::scoped_lock lock(mutex);
    quitting = true;
  }
  changed.notify_all();
  thread.join();
  for (const Drawn& job : drawn) glDeleteSync(static_cast<GLsync>(job.fence));
}

WorldPainter::Ticket WorldPainter::Paint(WorldJob job) {
  void* ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without the flush the fence might never reach the GL, and the other context would wait for it
  // in vain.
  glFlush();
  Ticket ticket = 0;
  {
    const std::scoped_lock lock(mutex);
    waiting.push_back({std::move(job), ready});
    ticket = ++handed;
  }
  changed.notify_all();
  return ticket;
}

void WorldPainter::Await(Ticket ticket) {
  std::unique_lock lock(mutex);
  // A ticket beyond the last one handed out waits for that last one: with 3 jobs handed over,
  // asking for 9 waits for 3.
  changed.wait(lock, [&] { return finished >= std::min(ticket, handed); });
  void* last = nullptr;
  while (!drawn.empty() && drawn.front().ticket <= ticket) {
    const Drawn& job = drawn.front();
    gl::FrameStatistics().drawCalls += job.calls.drawCalls;
    gl::FrameStatistics().triangles += job.calls.triangles;
    if (last) glDeleteSync(static_cast<GLsync>(last));
    last = job.fence;
    drawn.pop_front();
  }
  // Its context draws in order: once the last is drawn, so are those before.
  if (last) AwaitFence(last);
  // Cleared as it is thrown, so that it is reported once. If several jobs failed since the last
  // report, only the latest failure is kept.
  if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

// Framebuffers are not shared between contexts, though renderbuffers are, so this thread attaches
// the buffers to its own. The generation is compared too, because GL can give a deleted buffer's
// name to a new one.
unsigned WorldPainter::Framebuffers::For(const WorldJob& job) {
  const auto known = std::ranges::find_if(kept, [&](const Kept& framebuffer) {
    return framebuffer.colorBuffer == job.colorBuffer && framebuffer.generation == job.generation;
  });
  if (known != kept.end()) return known->framebuffer->Name();
  // A job draws into one of two targets, each of which may have been made again since.
  if (kept.size() >= 2) kept.erase(kept.begin());
  const gl::Framebuffer& framebuffer =
      *kept.emplace_back(job.colorBuffer, job.generation, std::make_unique<gl::Framebuffer>()).framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, job.colorBuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, job.depthBuffer);
  return framebuffer.Name();
}

void WorldPainter::Run() {
  context->MakeCurrent();
  {
    // Made, used and deleted in this thread's context.
    std::unique_ptr<Painters> painters;
    Framebuffers framebuffers;
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [this] { return !waiting.empty() || quitting; });
      // Quitting counts only once the queue is empty.
      if (waiting.empty()) break;
      Handed handed = std::move(waiting.front());
      waiting.pop_front();
      lock.unlock();

      std::exception_ptr failed;
      void* fence = nullptr;
      gl::Statistics calls;
      try {
        AwaitFence(handed.ready);
        const WorldJob& job = handed.job;
        // Made inside the `try`, so that a failure here reaches `Await` instead of ending the
        // program; the next job then tries again.
        if (!painters) painters = std::make_unique<Painters>();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffers.For(job));
        gl::CountInto(&calls);
        PaintMeshes(handed.job.list, job.background, job.lighting, job.shadows, job.callLimit, job.rows,
                    job.screen, *painters);
        gl::CountInto(nullptr);
        fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
      } catch (...) {
        gl::CountInto(nullptr);
        failed = std::current_exception();
      }
      // Its meshes may be let go only once the job is drawn.
      handed = {};

      lock.lock();
      // Failed jobs count as well, or `Await` would never return. They leave no fence, and so no
      // entry in `drawn`.
      ++finished;
      if (fence) drawn.push_back({finished, fence, calls});
      if (failed) failure = failed;
      changed.notify_all();
    }
  }
  context->Release();
}

}  // namespace engine::render
