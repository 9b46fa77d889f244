#pragma once

#include "engine/scene/component.h"
#include "foundation/state/enums.h"

namespace engine {
class Image;
}

/// A ring that empties while an offer runs, for an offer that has no button to count for it.
class DropItemTimer final : public engine::Component {
 public:
  engine::Ref<engine::Image> timerBG;
  engine::Ref<engine::Image> timerFillImage;

  /// Raises `OnRWOfferCompleted` at the end, and at once for an offer without a remote record. A countdown
  /// that is running completes first.
  void StartTimer(OfferType offer);
};
