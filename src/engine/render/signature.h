#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::render {

/// Stirs a value's bytes into `seed`, to tell cheaply whether something is as it was a frame ago. The type
/// must have no padding.
template <class T>
std::uint64_t Signature(const T& value, std::uint64_t seed) {
  std::array<std::uint64_t, (sizeof(T) + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t)> words{};
  // Through its bytes, which may be read whatever the type.
  std::memcpy(words.data(), reinterpret_cast<const std::byte*>(&value), sizeof(T));
  for (const auto word : words) {
    seed = (seed ^ word) * 0x9E3779B97F4A7C15;
    seed ^= seed >> 29;
  }
  return seed;
}

}  // namespace engine::render
