#pragma once

#include "engine/scene/component.h"

/// Answers the hub's `ChangeTimeScaleStatus`: play stands still while any pause request is open. Panels make
/// their requests through a `PauseHold`.
class TimeScaleController final : public engine::Component {
 public:
  /// True opens a request and false closes one; closing with none open does nothing.
  void ChangeTimeScaleStatus(bool stopTimeScale);

  int StopRequestCount() const { return stopRequestCount; }

  /// Stops play outside the count, whatever requests come and go, until `Unfreeze` or the end of the scene
  /// that holds `holder`. Freezing twice is the same as once. It needs no controller in the scene.
  static void Freeze(const engine::Component& holder);

  /// Leaves the time scale at what the open requests say. Without a freeze it does nothing.
  static void Unfreeze();

 private:
  void OnCreate() override;

  static void ApplyTimeScale();

  int stopRequestCount = 0;
};
