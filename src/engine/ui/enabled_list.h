#pragma once

#include <span>
#include <vector>

#include "engine/core/global.h"

namespace engine::ui {

/// Every `T` that is active and enabled, oldest first. Each adds and removes itself.
template <class T>
class EnabledList {
 public:
  static std::span<T* const> All() { return Global<EnabledList>().members; }
  static void Add(T& member) { Global<EnabledList>().members.push_back(&member); }
  static void Remove(T& member) { std::erase(Global<EnabledList>().members, &member); }

 private:
  std::vector<T*> members;
};

}  // namespace engine::ui
