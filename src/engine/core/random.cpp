/*
 * Steps and scrambles a 64-bit counter, and maps the top bits to floats and integer ranges.
 */
#include "engine/core/random.h"

#include "engine/core/global.h"
#include "engine/engine.h"

namespace engine {

std::uint32_t RandomGenerator::Next() {
  // A counter stepped by the golden ratio and scrambled: neighbouring seeds give unrelated numbers.
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) * 0x1p-24f; }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since `max - min` can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Multiplies and shifts instead of dividing: for 0 to 6, a draw of 0x80000000 gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

RandomGenerator& random::Shared() {
  struct SharedGenerator : RandomGenerator {};
  return Global<SharedGenerator>();
}

std::uint32_t random::FreshSeed() { return Engine::Current().Devices().entropy.NextSeed(); }

}  // namespace engine
