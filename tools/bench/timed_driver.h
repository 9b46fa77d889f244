#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "playtest/driver.h"

namespace bench {

struct FrameCost {
  double logicMs = 0;
  /// Undrawn, the logic. Drawn, from the last picture being finished to this one: as in the game's own loop,
  /// the next frame's logic and shadows are made while the software rasteriser is finishing a picture.
  double frameMs = 0;
  int drawCalls = 0;
  int triangles = 0;
  float mixBudget = 1;  ///< How far the mixer had turned the sounds down, at the end of the frame.
};

/// Runs the game on the benchmark's screen and notes what each frame costs. A drawn frame's cost is noted
/// once its picture has been finished, in the next frame or by `FinishPicture`.
class TimedDriver final : public playtest::Driver {
 public:
  static constexpr int kRecordingRate = 48000;

  bool draws = true;
  std::vector<FrameCost> costs;

  /// When set, the sound library writes all that it mixes into this wave file, from the next launch on, and
  /// the game is stepped at real time, as the library mixes, so that the file keeps the game's time.
  std::optional<std::filesystem::path> recording;

  TimedDriver();

  void Frame() override;

  /// Waits until the last frame's picture has been drawn.
  void FinishPicture();

  void BootWithSound();

  /// Seconds of game time since the sound device was opened.
  double SoundSeconds() const { return Elapsed() - soundOpened; }

  /// Boots, and steps to the game scene's first frame.
  void Launch();

  template <class T>
  std::vector<double> Samples(T FrameCost::*figure) const {
    std::vector<double> samples;
    for (const FrameCost& cost : costs) samples.push_back(cost.*figure);
    return samples;
  }

 private:
  std::optional<FrameCost> unfinished;
  std::optional<std::chrono::steady_clock::time_point> lastFinished;
  double soundOpened = 0;
  std::chrono::steady_clock::time_point soundOpenedAt;
};

}  // namespace bench
