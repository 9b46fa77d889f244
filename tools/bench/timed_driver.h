#pragma once

#include <vector>

#include "playtest/driver.h"

namespace bench {

struct FrameCost {
  double logicMs = 0;
  double frameMs = 0;  ///< Logic and drawing, until the GPU has finished.
  int drawCalls = 0;
  int triangles = 0;
};

/// Runs the game on the benchmark's screen and notes what each frame costs.
class TimedDriver final : public playtest::Driver {
 public:
  bool draws = true;
  std::vector<FrameCost> costs;

  TimedDriver();

  void Frame() override;

  void BootWithSound();

  /// Boots, and steps to the game scene's first frame.
  void Launch();

  template <class T>
  std::vector<double> Samples(T FrameCost::*figure) const {
    std::vector<double> samples;
    for (const FrameCost& cost : costs) samples.push_back(cost.*figure);
    return samples;
  }
};

}  // namespace bench
