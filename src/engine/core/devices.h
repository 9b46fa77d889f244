#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/random.h"
#include "engine/math/rect.h"

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Seconds since some fixed moment; never goes back.
  virtual double Seconds() const = 0;
  virtual UtcTime UtcNow() const = 0;
};

/// A clock that moves only when told to.
class SteppedClock final : public Clock {
 public:
  explicit SteppedClock(UtcTime start = {}) : start(start) {}

  double Seconds() const override { return seconds; }
  UtcTime UtcNow() const override {
    return start + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
  }

  void Advance(double duration) { seconds += duration; }

  /// Moves the date without any time passing for the game.
  void SetUtcNow(UtcTime now) { start += now - UtcNow(); }

 private:
  UtcTime start;
  double seconds = 0;
};

/// Where fresh seeds come from.
class Entropy {
 public:
  virtual ~Entropy() = default;
  virtual std::uint32_t NextSeed() = 0;
};

/// The same seeds on every run.
class SeededEntropy final : public Entropy {
 public:
  explicit SeededEntropy(std::uint32_t seed) : generator(seed) {}
  std::uint32_t NextSeed() override { return generator.Next(); }

 private:
  RandomGenerator generator;
};

/// Sizes are pixels; the origin is the lower left corner.
struct ScreenInfo {
  int width = 540;
  int height = 1170;
  float dpi = 210;
  Rect safeArea{0, 0, static_cast<float>(width), static_cast<float>(height)};

  bool operator==(const ScreenInfo&) const = default;
};

class Screen {
 public:
  virtual ~Screen() = default;
  virtual ScreenInfo Info() const = 0;
};

/// A screen that is only a description, for runs without a window.
class VirtualScreen final : public Screen {
 public:
  ScreenInfo info;

  ScreenInfo Info() const override { return info; }
};

}  // namespace engine
