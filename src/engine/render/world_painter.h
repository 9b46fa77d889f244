#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/changed_rows.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_painter.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/shadow_map.h"
#include "engine/render/surface_shader.h"

namespace engine::render {

/// A GL context that shares its objects with the one that draws the frame, for one other thread.
class SharedContext {
 public:
  virtual ~SharedContext() = default;

  /// On the thread that draws with it, before and after.
  virtual void MakeCurrent() = 0;
  virtual void Release() = 0;
};

using SharedContextMaker = std::function<std::unique_ptr<SharedContext>()>;

/// Set by whoever made the frame's context, for as long as it lives; empty when there is none.
void SetSharedContextMaker(SharedContextMaker maker);

/// What a context draws meshes with. Programs hold their uniforms and vertex arrays their bindings, so no
/// two threads can share these.
struct Painters {
  MeshBatcher batcher;
  SurfaceShader surfaces;
  EffectPainter effects;
};

/// The meshes and effects of a picture, for the rows of a multisampled target. Its items point into it.
struct WorldJob {
  DrawList list;
  std::vector<Mat4> matrices;
  std::vector<MeshPtr> meshes;  ///< Held until the job is drawn.
  Color background;
  Lighting lighting;
  ShadowSnapshot shadows;
  std::size_t callLimit = 0;
  RowSpan rows;
  Vec2i screen;
  unsigned colorBuffer = 0;
  unsigned depthBuffer = 0;
  int generation = 0;  ///< Of the target's buffers.
};

/// Switches the scissor test off, and in the end puts it back as it was.
class WithoutScissor {
 public:
  WithoutScissor();
  ~WithoutScissor();
  WithoutScissor(const WithoutScissor&) = delete;
  WithoutScissor& operator=(const WithoutScissor&) = delete;

 private:
  bool wasOn;
  std::array<int, 4> box{};
};

/// Binds the framebuffer with a viewport of the whole screen, and lets only those rows through.
void BindRows(unsigned target, RowSpan rows, Vec2i screen);

/// Clears the rows of the bound framebuffer to the colour and draws the list into them, with a viewport of
/// the whole screen.
void PaintMeshes(DrawList& list, Color background, const Lighting& lighting, const ShadowSnapshot& shadows,
                 std::size_t callLimit, RowSpan rows, Vec2i screen, Painters& painters);

/// Draws jobs on a thread of its own, with a context of its own: a software rasteriser transforms and sets
/// up triangles on the thread that hands them in, so that this halves the frame's longest chain of work.
class WorldPainter {
 public:
  /// Whether `Start` makes one: there is a second context to be had, and it is a software rasteriser's.
  /// A GPU would only lose by it.
  static bool Available();

  /// Or none, unless it is available.
  static std::unique_ptr<WorldPainter> Start();

  explicit WorldPainter(std::unique_ptr<SharedContext> context);
  ~WorldPainter();
  WorldPainter(const WorldPainter&) = delete;
  WorldPainter& operator=(const WorldPainter&) = delete;

  /// Counts the jobs from 1, in the order in which they are handed over.
  using Ticket = std::uint64_t;

  /// Takes the job over, to be drawn after those before. Whatever the calling context did before is done
  /// when it begins to draw.
  Ticket Paint(WorldJob job);

  /// Waits until that job and those before are drawn, so that the calling context can read their targets.
  /// Passes on what they failed with. Adds their calls to those of the calling thread.
  void Await(Ticket ticket);

  /// Waits until every job is drawn, as `Await` does.
  void Finish() { Await(handed); }

 private:
  struct Handed {
    WorldJob job;
    void* ready;  ///< The fence after which it may begin.
  };

  struct Drawn {
    Ticket ticket;
    void* fence;  ///< After its last command.
    gl::Statistics calls;
  };

  /// This thread's own, on the buffers of the targets that its jobs draw into.
  class Framebuffers {
   public:
    unsigned For(const WorldJob& job);

   private:
    struct Kept {
      unsigned colorBuffer;
      int generation;
      std::unique_ptr<gl::Framebuffer> framebuffer;
    };
    std::vector<Kept> kept;
  };

  void Run();

  std::unique_ptr<SharedContext> context;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Handed> waiting;
  Ticket handed = 0;
  Ticket finished = 0;
  bool quitting = false;
  std::deque<Drawn> drawn;  ///< Not yet awaited.
  std::exception_ptr failure;
  std::thread thread;
};

}  // namespace engine::render
