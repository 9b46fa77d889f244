#include "foundation/network/network_connection.h"

#include "engine/core/global.h"
#include "platform/online/http_date.h"
#include "platform/services.h"

namespace NetworkConnection {
namespace {

struct State : engine::Tracked {
  DateTime today = kMaxDateTime;
  bool hasInternet = false;
};

State& Known() { return engine::Global<State>(); }

/// What a server says of itself takes a few hundred bytes; its page is not read.
constexpr std::size_t kLargestHeaders = 64 * 1024;

}  // namespace

DateTime Today() { return Known().today; }

bool HasInternet() { return Known().hasInternet; }

void GetConnection(const std::string& website, std::string requestedHeader,
                   engine::Action<bool, const std::string&> callback) {
  const auto answer = [=](const platform::WebResponse& response) {
    if (!response.connected) engine::log::Warning("No connection: " + response.error);
    callback(response.connected, response.Header(requestedHeader));
  };
  platform::Current().network.Get({.url = website, .largestAnswer = kLargestHeaders, .headersOnly = true},
                                  {Known(), answer});
}

void CheckInternetConnection(engine::Action<bool> callback) {
  const auto answer = [callback](bool online, const std::string& date) {
    Known().hasInternet = online;
    Known().today = platform::ParseHttpDate(date).value_or(Today());
    callback(online);
  };
  GetConnection(platform::Current().network.TimeServerUrl(), "date", {Known(), answer});
}

void GetInternetTime(engine::Action<bool, DateTime> callback) {
  if (Today() == kMaxDateTime) {
    CheckInternetConnection({Known(), [callback](bool online) { callback(online, Today()); }});
  } else {
    callback(HasInternet(), Today());
  }
}

}  // namespace NetworkConnection
