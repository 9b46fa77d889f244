#pragma once

#include "engine/core/delegate.h"

/// An event to which `Run::OnDelegate` can bind an action.
class SimpleEvent final : public engine::Tracked {
 public:
  void Add(const engine::Action<>& action) { handlers.Add(action); }

  /// Takes away the actions of that owner.
  void Remove(engine::Owner owner) { handlers.RemoveAll(owner); }

  void Run() const { handlers(); }

 private:
  engine::Action<> handlers;
};
