#pragma once

#include <stdexcept>

#include "platform/text_errors.h"

namespace BroventGames {

using platform::FormatError;
using platform::OverflowError;

/// An index lies outside its container, or an element was asked of a container that has none to give.
class RangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

/// An argument has a value that the operation cannot work with.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

}  // namespace BroventGames
