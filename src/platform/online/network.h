#pragma once

#include <memory>
#include <string>

#include "platform/online/web.h"

namespace platform {

class CallbackQueue;
struct Settings;

/// The game's way to the outside. Unless the settings name a time server, an embedded one answers with the
/// device's clock.
class Network {
 public:
  std::unique_ptr<Web> web;  ///< Takes every request but those to the embedded time server.

  Network(const Settings& settings, CallbackQueue& callbacks);

  const std::string& TimeServerUrl() const { return timeServerUrl; }

  void Get(const WebRequest& request, WebCallback done);

  /// While this is false, every new request ends as a connection error.
  void SetConnected(bool value) { connected = value; }

 private:
  CallbackQueue& callbacks;
  std::string timeServerUrl;
  bool connected = true;
};

}  // namespace platform
