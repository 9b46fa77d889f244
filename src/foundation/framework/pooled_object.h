#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

/// What the pools tell the first component of an object that implements it.
class IPooledObject {
 public:
  /// The copy has just been made.
  virtual void OnObjectInstantiate() = 0;

  /// It has been activated, parented and placed.
  virtual void OnObjectGetFromPool() = 0;

  /// It is about to be deactivated.
  virtual void OnObjectReturnToPool() = 0;

 protected:
  ~IPooledObject() = default;
};

/// Turns the pools' calls into events, for objects without code of their own.
class PoolableObject final : public engine::Component, public IPooledObject {
 public:
  engine::Action<> onObjectCreated;
  engine::Action<> onObjectGetFromPool;
  engine::Action<> onObjectReturnToPool;

  void OnObjectInstantiate() override { onObjectCreated(); }
  void OnObjectGetFromPool() override { onObjectGetFromPool(); }
  void OnObjectReturnToPool() override { onObjectReturnToPool(); }
};
