#pragma once

#include <stdexcept>

namespace platform {

/// A text, or a pattern for making one, is not of the form that was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A well-formed number does not fit its type.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

}  // namespace platform
