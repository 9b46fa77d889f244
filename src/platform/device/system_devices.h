/*
 * Supplies the engine's time and random seeds from the C++ standard library's clocks and random
 * device.
 */
#pragma once

#include <chrono>
#include <random>

#include "engine/core/devices.h"

namespace platform {

class SystemClock final : public engine::Clock {
 public:
  double Seconds() const override {
    // Steady, so changes to the system's time don't move it; its start is arbitrary, so only
    // differences mean something.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }

  engine::UtcTime UtcNow() const override {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
  }
};

class SystemEntropy final : public engine::Entropy {
 public:
  std::uint32_t NextSeed() override { return device(); }

 private:
  std::random_device device;
};

}  // namespace platform
