#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace platform {

inline constexpr int kHttpOk = 200;

/// A GET, and how much of its answer is read.
struct WebRequest {
  std::string url;
  /// Bytes of the headers, with the body's unless `headersOnly`. Past them reading stops, and no answer came.
  std::size_t largestAnswer = 0;
  bool headersOnly = false;  ///< The body is not read: the answer is complete with its headers.
};

struct WebResponse {
  bool connected = false;  ///< False when no answer came: no route, a time-out, a refused certificate.
  bool tooLarge = false;   ///< The answer was cut off at the request's limit, and so did not count.
  int status = 0;
  std::map<std::string, std::string> headers;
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

  virtual void Get(const WebRequest& request, WebCallback done) = 0;

  /// Moves the transfers on without blocking, and calls back those that have ended.
  virtual void Poll() {}
};

}  // namespace platform
