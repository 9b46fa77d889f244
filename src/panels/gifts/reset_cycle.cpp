#include "panels/gifts/reset_cycle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/network/network_connection.h"

ResetCycle ResetCycle::At(DateTime now, DateTime first, TimeSpan length, int latest) {
  if (length <= TimeSpan(0)) return {.first = first};
  // A latest cycle that would have begun before the calendar does was not seen but damaged.
  const TimeSpan beforeLatest = std::max(latest, 0) * length;
  first = std::min(first, now - (now - beforeLatest < kMinDateTime ? TimeSpan(0) : beforeLatest));
  const TimeSpan elapsed = now - first;
  const auto remaining = std::chrono::ceil<std::chrono::minutes>(length - elapsed % length);
  return {static_cast<int>(elapsed / length), static_cast<int>(remaining.count()), first};
}

void AskLocalTime(engine::Action<std::optional<DateTime>> callback) {
  const auto onChecked = [callback](bool online) {
    const DateTime now = NetworkConnection::Today();
    callback(online && !IsNever(now) ? std::optional(ToLocalTime(now)) : std::nullopt);
  };
  NetworkConnection::CheckInternetConnection({engine::Owner::Nobody(), onChecked});
}

engine::Routine CountDownToReset(engine::Ref<engine::Text> label, engine::Color timeColor, int minutes,
                                 engine::Action<> onReset) {
  for (; minutes > 0; --minutes) {
    label->text = fmt::format("Resets  In   <color=#{0}>{1}h {2}m</color>", timeColor.ToHex(),
                              minutes / 60 % 24, minutes % 60);
    co_await engine::RealSeconds(60);
  }
  onReset();
}
