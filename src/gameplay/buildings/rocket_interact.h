#pragma once

#include "engine/core/delegate.h"

/// What a falling bomb explodes against.
class IRocketInteract {
 public:
  /// `callback` sets the bomb off.
  virtual void OnRocketHit(const engine::Action<>& callback) = 0;

 protected:
  ~IRocketInteract() = default;
};
