#pragma once

#include "engine/scene/component.h"

/// Counts the seconds of game time from the start of the run, except between its end and a revive.
class LevelTimeCounter final : public engine::Component {
 public:
  /// Counting stops until every pause has been released.
  void ControlOfferActivatorStatus(bool pause) { waitOtherProcess += pause ? 1 : -1; }

 private:
  void OnCreate() override;
  engine::Routine Count();

  int currentTime = 0;
  int waitOtherProcess = 0;
};
