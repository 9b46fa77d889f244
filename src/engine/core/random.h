#pragma once

#include <cstdint>

namespace engine {

/// A small generator that gives the same numbers for a seed on every machine.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

  std::uint32_t Next();

  /// In [0, 1).
  float Value();

  /// In [min, max); `min` when the range is empty.
  int Range(int min, int max);
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  std::uint64_t state;
};

/// The generator that all game rules share. Whatever is only decoration keeps a generator of its own, so
/// that looks never change the course of a seeded run.
namespace random {

RandomGenerator& Shared();

inline float Value() { return Shared().Value(); }
inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline void Reseed(std::uint32_t seed) { Shared() = RandomGenerator(seed); }

/// A new seed from the engine's entropy source.
std::uint32_t FreshSeed();

}  // namespace random
}  // namespace engine
