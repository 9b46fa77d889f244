#pragma once

#include <exception>

namespace engine::detail {

/// A `Global`: the first `LaunchError` that reached a boundary, kept for the end of the frame.
struct LaunchFailure {
  std::exception_ptr error;
};

}  // namespace engine::detail
