#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/delegate.h"

namespace platform {

/// Holds the services' answers back until the start of a frame, so that none arrives inside its request.
class CallbackQueue {
 public:
  template <class... Args, class... Values>
  void Post(engine::Action<Args...> callback, Values... values) {
    waiting.push_back(
        [callback = std::move(callback), ... values = std::move(values)] { callback(values...); });
  }

  /// Runs what was posted before this call, oldest first.
  void Deliver() {
    for (const auto& call : std::exchange(waiting, {})) call();
  }

 private:
  std::vector<std::function<void()>> waiting;
};

}  // namespace platform
