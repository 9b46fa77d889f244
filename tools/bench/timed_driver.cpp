/*
 * Steps the game as the base driver does and measures each frame, drawn or not. A drawn frame
 * stays in `unfinished` until FinishPicture, called during the next frame's drawing, can time its
 * picture. With a recording set, Frame also holds the game back to real time, counted from the
 * moment BootWithSound opened the device.
 */
#include "bench/timed_driver.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <GLES3/gl3.h>
#include <fmt/os.h>

#include "bench/samples.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "foundation/state/constant_utils.h"

namespace bench {

TimedDriver::TimedDriver() { setup.options.screen.size = {540, 1170}; }

void TimedDriver::Frame() {
  // Sleeps until the wall clock has caught up with the game's. A frame that is already late does
  // not sleep, so delays are made up for and do not add up.
  if (recording) {
    const std::chrono::duration<double> due(SoundSeconds());
    std::this_thread::sleep_until(soundOpenedAt + std::chrono::duration_cast<std::chrono::nanoseconds>(due));
  }
  // Settles a picture left from drawn frames, and forgets when it was finished. Otherwise the next
  // drawn frame would be charged for the whole undrawn stretch. Both come before the stopwatch, to
  // stay out of the logic's time.
  if (!draws) {
    FinishPicture();
    lastFinished.reset();
  }
  const Stopwatch watch;
  Driver::Frame();
  FrameCost cost{.logicMs = watch.Milliseconds(), .mixBudget = engine::audio::detail::Mixer::Get().Budget()};
  if (!draws) {
    cost.frameMs = cost.logicMs;
    costs.push_back(cost);
    return;
  }
  Draw([this] { FinishPicture(); });
  // Sends the commands off without waiting for them. The waiting is left to FinishPicture.
  glFlush();
  cost.drawCalls = engine::gl::FrameStatistics().drawCalls;
  cost.triangles = static_cast<int>(engine::gl::FrameStatistics().triangles);
  unfinished = cost;
}

// The first picture after a start or an undrawn stretch has no earlier one to be timed from, so it
// only sets the mark and its cost is dropped. With nothing unfinished no GL call is made, so this
// also works before there is a context.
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
  if (recording) {
    // The library reads its configuration once, when it is first used, and its wave driver mixes at real
    // time into a file that it finishes when the device closes.
    const std::filesystem::path configuration = DataFolder() / "sound-library.conf";
    fmt::output_file(configuration.string())
        .print(
            "[general]\ndrivers = wave\nfrequency = {}\nchannels = stereo\nsample-type = float32\n"
            "output-limiter = false\n[wave]\nfile = {}\n",
            kRecordingRate, std::filesystem::absolute(*recording).string());
    setenv("ALSOFT_CONF", configuration.c_str(), true);
    unsetenv("ALSOFT_DRIVERS");
  } else {
    // Sounds are made and mixed as ever, and then go nowhere.
    setenv("ALSOFT_DRIVERS", "null", true);
  }
  engine::audio::OpenDevice();
  // Taken together, these two tie game time to the wall clock. Frame works out from them when each
  // step is due.
  soundOpened = Elapsed();
  soundOpenedAt = std::chrono::steady_clock::now();
}

void TimedDriver::Launch() {
  BootWithSound();
  Until([] { return engine::scenes::CurrentName() == ConstantUtils::MAIN_SCENE; });
}

}  // namespace bench
