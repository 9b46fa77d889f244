#pragma once

#include <string>

#include "engine/core/delegate.h"
#include "foundation/state/date_time.h"

/// Whether the device is online, and the time server's clock, by which daily and timed rewards go.
namespace NetworkConnection {

/// The server's time at the latest check that gave one, in UTC; the largest date-time until then.
DateTime Today();

/// The result of the latest check; false before the first.
bool HasInternet();

/// Any answer, also an error status, gives true and the value of that header, which may be empty.
void GetConnection(const std::string& website, std::string requestedHeader,
                   engine::Action<bool, const std::string&> callback);

/// Asks the time server. An answer without a usable date counts as online and leaves `Today` as it was.
void CheckInternetConnection(engine::Action<bool> callback = {});

/// Gives `HasInternet` and `Today`: inside the call once a time is known, and until then after a check.
void GetInternetTime(engine::Action<bool, DateTime> callback);

}  // namespace NetworkConnection
