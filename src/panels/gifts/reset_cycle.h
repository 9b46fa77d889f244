#pragma once

#include <optional>

#include "engine/core/delegate.h"
#include "engine/math/color.h"
#include "engine/scene/routine.h"
#include "foundation/state/date_time.h"

namespace engine {
class Text;
}

/// Where a moment lies among cycles of equal length.
struct ResetCycle {
  int number = 0;            ///< Counted from 0.
  int remainingMinutes = 0;  ///< Rounded up; 0 only for a cycle that never ends.
  DateTime first{};          ///< When cycle 0 began, as the caller should store it now.

  /// `latest` is the cycle seen last. A clock put back to before it began finds it beginning again at
  /// `now`, and `first` moves to match: a cycle is never counted twice, and one put right waits no
  /// more than a whole cycle. A cycle without a length never ends.
  static ResetCycle At(DateTime now, DateTime first, TimeSpan length, int latest = 0);
};

/// Asks the time server anew, and gives its time as the device's wall clock shows it; nothing when offline.
void AskLocalTime(engine::Action<std::optional<DateTime>> callback);

/// Shows the time until a reset, minute by minute in real time, and tells when it has come.
engine::Routine CountDownToReset(engine::Ref<engine::Text> label, engine::Color timeColor, int minutes,
                                 engine::Action<> onReset);
