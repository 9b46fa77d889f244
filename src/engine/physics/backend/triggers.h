#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine::physics::detail {

class ColliderTree;
class Fixture;

/// Finds what has begun to overlap a trigger, and tells the listeners on both sides.
class Triggers {
 public:
  void Add(Fixture& trigger);
  void Remove(Fixture& trigger) { std::erase(triggers, &trigger); }

  /// Reports in the order in which the triggers, and then the others, were enabled. A pair of which a
  /// listener has disabled one meanwhile is skipped.
  void Update(const ColliderTree& tree);

 private:
  struct Contact {
    Ref<Fixture> hearer;
    Ref<Fixture> other;
  };

  void Detect(Fixture& trigger, const ColliderTree& tree);
  static void Deliver(const Contact& contact);

  std::vector<Fixture*> triggers;
  std::vector<Contact> contacts;
  std::vector<std::uint64_t> touching;
};

}  // namespace engine::physics::detail
