/*
 * Sends each request one of three ways: to an error while the network is cut, to an answer made
 * from the engine's clock, or to the web. The first two answers go through the callback queue.
 */
#include "platform/online/network.h"

#include "engine/engine.h"
#include "platform/callback_queue.h"
#include "platform/online/http_date.h"
#include "platform/online/https.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr const char* kEmbeddedTimeServer = "embedded:time";

}  // namespace

// An empty setting makes TimeServerUrl return the embedded marker, which Get recognises, so
// callers ask for the time in the same way in both cases.
Network::Network(const Settings& settings, CallbackQueue& callbacks)
    : web(MakeHttps(settings.caFile)),
      callbacks(callbacks),
      timeServerUrl(settings.timeServerUrl.empty() ? kEmbeddedTimeServer : settings.timeServerUrl) {}

void Network::Get(const WebRequest& request, WebCallback done) {
  if (!connected) {
    callbacks.Post(done, WebResponse{.error = "The network is cut"});
  } else if (request.url == kEmbeddedTimeServer) {
    // HTTP dates carry whole seconds, so the fraction is cut off.
    const auto now = std::chrono::floor<std::chrono::seconds>(engine::UtcNow());
    callbacks.Post(
        done, WebResponse{.connected = true, .status = kHttpOk, .headers = {{"Date", FormatHttpDate(now)}}});
  } else {
    web->Get(request, std::move(done));
  }
}

}  // namespace platform
