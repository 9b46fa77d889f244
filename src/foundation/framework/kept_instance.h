#pragma once

#include "foundation/framework/singleton.h"

/// For the `OnCreate` of a component that lasts the whole launch. The first `T` becomes the `StoredInstance`
/// and is kept across scenes; a later copy is destroyed with its object, and gets false.
template <class T>
bool KeepFirstInstance(T& component) {
  engine::Ref<T>& kept = StoredInstance<T>();
  if (kept && kept.Get() != &component) {
    // Destruction waits for the end of the frame, and this copy must not start before it.
    component.SetEnabled(false);
    engine::Destroy(component.Object());
    return false;
  }
  kept = component;
  component.Object().KeepAcrossScenes();
  return true;
}
