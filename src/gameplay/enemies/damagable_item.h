#pragma once

#include "engine/core/delegate.h"

/// Something that can be hit.
class IDamagableItem {
 public:
  /// `callback` is raised when the hit counted.
  virtual void TakeDamage(float damage, engine::Action<> callback) = 0;

 protected:
  ~IDamagableItem() = default;
};

/// What an enemy's projectile tries to damage when it touches a collider of the same object.
class IProjectileInteractable : public IDamagableItem {
 protected:
  ~IProjectileInteractable() = default;
};
