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

  /// A moment before the first counts as the first. A cycle without a length never ends.
  static ResetCycle At(DateTime now, DateTime first, TimeSpan length);
};

/// Asks the time server anew, and gives its time as the device's wall clock shows it; nothing when offline.
void AskLocalTime(engine::Action<std::optional<DateTime>> callback);

/// Shows the time until a reset, minute by minute in real time, and tells when it has come.
engine::Routine CountDownToReset(engine::Ref<engine::Text> label, engine::Color timeColor, int minutes,
                                 engine::Action<> onReset);
