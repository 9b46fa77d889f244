#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object_template.h"

/// Collects the engine's log, and fails the test over any fault that it did not take.
class LogRecorder {
 public:
  LogRecorder() {
    engine::log::SetSink([this](engine::log::Level level, std::string_view message) {
      (level == engine::log::Level::Fault ? faults : lines).emplace_back(message);
    });
  }

  ~LogRecorder() {
    engine::log::SetSink(nullptr);
    for (const std::string& fault : faults) ADD_FAILURE() << "Counted fault: " << fault;
  }

  bool Contains(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
  }

  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
  }

  /// The faults so far, which thereby count as expected.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

 private:
  std::vector<std::string> lines;
  std::vector<std::string> faults;
};

/// The real engine with an empty scene, a stepped clock and no window.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void Frame(double seconds = kFrame) {
    clock.Advance(seconds);
    running.RunFrame();
  }

  void Frames(long count) {
    for (long i = 0; i < count; ++i) Frame();
  }

  void Wait(double seconds) { Frames(std::lround(seconds / kFrame)); }

  /// One frame with that event of finger 0.
  void Touch(engine::TouchPhase phase, engine::Vec2 pixel) {
    input.Push(engine::TouchEvent{0, phase, pixel});
    Frame();
  }

  void Tap(engine::Vec2 pixel) {
    Touch(engine::TouchPhase::Began, pixel);
    Touch(engine::TouchPhase::Ended, pixel);
  }

  /// A `T` on a new root object.
  template <class T>
  static T& Spawn() {
    return engine::SceneObject::Create("Spawned").AddComponent<T>();
  }

  LogRecorder log;
  engine::SteppedClock clock;
  engine::SeededEntropy entropy{1};
  engine::VirtualScreen screen;
  engine::ScriptedInput input;
  engine::Engine running{{clock, entropy, screen, input}};
};

/// For `EXPECT_TRUE`: two vectors are at most `tolerance` apart.
template <int N>
testing::AssertionResult Near(glm::vec<N, float> actual, std::type_identity_t<glm::vec<N, float>> expected,
                              float tolerance = 1e-3f) {
  if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure();
  for (int i = 0; i < N; ++i) failure << actual[i] << " for " << expected[i] << "; ";
  return failure;
}
