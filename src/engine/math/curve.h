#pragma once

#include <vector>

namespace engine {

/// A function of one number, drawn straight from key to key.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  enum class Beyond {
    Hold,      ///< The nearest key's value.
    Continue,  ///< The line through the two nearest keys.
  };

  std::vector<Key> keys;  ///< By strictly ascending time.
  Beyond beyond = Beyond::Hold;

  static Curve Linear(float from = 0, float to = 1) { return {{{0, from}, {1, to}}}; }

  /// 0 without keys.
  float Evaluate(float time) const;
};

}  // namespace engine
