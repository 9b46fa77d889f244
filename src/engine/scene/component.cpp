/*
 * Takes a component through its life. `Reconcile` compares whether it should run with whether it
 * does, and sends the hooks that are due through `Call`, which reports whatever they throw, so
 * that a failing hook does not stop its caller.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string Describe(const Component& component) {
  return fmt::format("{} of \"{}\"", ShortTypeName(typeid(component)), component.Object().Name());
}

}  // namespace

engine::Transform& Component::Transform() const { return object->Transform(); }

engine::RectTransform& Component::RectTransform() const { return object->RectTransform(); }

// Before creation this only stores the flag, which `Reconcile` reads later.
void Component::SetEnabled(bool value) {
  enabled = value;
  if (created) Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->ActiveInHierarchy()) {
    log::Fault(Describe(*this) + " started a routine while inactive");
    return {};
  }
  return detail::StartRoutine(*this, std::move(routine));
}

void Component::Reconcile() {
  if (!created && !dying && object->ActiveInHierarchy()) {
    created = true;
    Call(&Component::OnCreate);
  }
  const bool shouldRun = created && enabled && !dying && object->ActiveInHierarchy();
  if (shouldRun == running) return;
  // Set before the hook is called, so that a hook which calls `SetEnabled` finds the new state and
  // does not repeat itself.
  running = shouldRun;
  if (running && !started) World::Get().QueueStart(*this);
  Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    detail::ReportCurrentException(Describe(*this));
  }
}

}  // namespace engine
