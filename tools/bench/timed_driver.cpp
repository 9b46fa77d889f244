#include "bench/timed_driver.h"

#include <chrono>
#include <cstdlib>

#include <GLES3/gl3.h>

#include "bench/samples.h"
#include "engine/audio/audio.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "foundation/state/constant_utils.h"

namespace bench {

TimedDriver::TimedDriver() { setup.options.screen.size = {540, 1170}; }

void TimedDriver::Frame() {
  if (!draws) {
    FinishPicture();
    lastFinished.reset();
  }
  const Stopwatch watch;
  Driver::Frame();
  FrameCost cost{.logicMs = watch.Milliseconds()};
  if (!draws) {
    cost.frameMs = cost.logicMs;
    costs.push_back(cost);
    return;
  }
  Draw([this] { FinishPicture(); });
  glFlush();
  cost.drawCalls = engine::gl::FrameStatistics().drawCalls;
  cost.triangles = static_cast<int>(engine::gl::FrameStatistics().triangles);
  unfinished = cost;
}

void TimedDriver::FinishPicture() {
  if (!unfinished) return;
  glFinish();
  const auto now = std::chrono::steady_clock::now();
  if (lastFinished) {
    unfinished->frameMs = std::chrono::duration<double, std::milli>(now - *lastFinished).count();
    costs.push_back(*unfinished);
  }
  unfinished.reset();
  lastFinished = now;
}

void TimedDriver::BootWithSound() {
  Boot();
  // Sounds are made and mixed as ever, and then go nowhere.
  setenv("ALSOFT_DRIVERS", "null", true);
  engine::audio::OpenDevice();
}

void TimedDriver::Launch() {
  BootWithSound();
  Until([] { return engine::scenes::CurrentName() == ConstantUtils::MAIN_SCENE; });
}

}  // namespace bench
