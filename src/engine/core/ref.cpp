/*
 * Gives each tracked thing a slot and that slot's current generation as its id. Expiring raises
 * the generation, so old handles stop matching even after the slot is reused.
 */
#include "engine/core/ref.h"

#include <limits>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct Registry {
  std::vector<detail::TrackingSlot> slots;
  std::vector<std::uint32_t> freeSlots;
  int lastHashCode = 0;
};

// Never destroyed, since static handles and tracked things may outlive any other static.
Registry& TheRegistry() {
  static Registry& registry = *new Registry;
  // Liveness checks read the slots through this pointer, and every `Tracked` constructor passes
  // here before its id can be checked.
  detail::trackingSlots = &registry.slots;
  return registry;
}

}  // namespace

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw std::logic_error("Used a handle to a " + name + " that is unset or destroyed");
}

Tracked::Tracked() {
  Registry& registry = TheRegistry();
  if (registry.freeSlots.empty()) {
    id.slot = static_cast<std::uint32_t>(registry.slots.size());
    registry.slots.emplace_back();
  } else {
    id.slot = registry.freeSlots.back();
    registry.freeSlots.pop_back();
  }
  id.generation = registry.slots[id.slot].generation;
  // Runs from 1 to the largest int, where the remainder becomes 0 and the count restarts at 1.
  hashCode = registry.lastHashCode = registry.lastHashCode % std::numeric_limits<int>::max() + 1;
}

void Tracked::Expire() {
  // The destructor calls this again after an early expiry, and the slot must not be freed twice.
  if (!detail::IsAlive(id)) return;
  Registry& registry = TheRegistry();
  registry.slots[id.slot] = {.generation = id.generation + 1};
  // A slot whose generations have run out is not used again.
  if (id.generation + 1 != 0) registry.freeSlots.push_back(id.slot);
}

void Tracked::Retire() {
  if (detail::IsAlive(id)) TheRegistry().slots[id.slot].retired = true;
}

}  // namespace engine
