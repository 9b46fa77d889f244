#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace platform {

inline constexpr int kHttpOk = 200;

struct WebResponse {
  bool connected = false;  ///< False when no answer came: no route, a time-out, a refused certificate.
  int status = 0;
  std::map<std::string, std::string> headers;
  std::string body;   ///< Empty when it was longer than a mebibyte.
  std::string error;  ///< Why no answer, or no body, came.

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
