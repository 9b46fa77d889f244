#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace platform {

struct WebResponse {
  bool connected = false;  ///< False when no answer came: no route, a time-out, a refused certificate.
  int status = 0;
  std::map<std::string, std::string> headers;  ///< By lower-case name.
  std::string body;
  std::string error;  ///< Why no answer came.

  /// Empty when there is no such header. The name's case does not matter.
  std::string Header(std::string_view name) const;
};

using WebCallback = engine::Action<const WebResponse&>;

/// Carries requests to real servers.
class Web {
 public:
  virtual ~Web() = default;

  virtual void Get(const std::string& url, WebCallback done) = 0;

  /// Moves the transfers on without blocking, and calls back those that have ended.
  virtual void Poll() {}
};

}  // namespace platform
