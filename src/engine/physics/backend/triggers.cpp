/*
 * Compares what overlaps a trigger now with the serials stored at its last update, and reports
 * only newcomers. Detection ends before the first delivery, so listeners may enable or disable
 * colliders without disturbing the loop over the triggers.
 */
#include "engine/physics/backend/triggers.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/backend/collider_tree.h"
#include "engine/physics/backend/fixture.h"
#include "engine/scene/scene_object.h"

namespace engine::physics::detail {

void Triggers::Add(Fixture& trigger) {
  // Keeps the list ascending by serial, which gives the order of the reports.
  triggers.insert(std::ranges::lower_bound(triggers, trigger.serial, {}, &Fixture::serial), &trigger);
}

void Triggers::Update(const ColliderTree& tree) {
  contacts.clear();
  for (Fixture* trigger : triggers) Detect(*trigger, tree);
  for (const Contact& contact : contacts) Deliver(contact);
}

void Triggers::Detect(Fixture& trigger, const ColliderTree& tree) {
  touching.clear();
  for (Fixture* other : tree.Near(trigger.Volume())) {
    if (!trigger.MayTrigger(*other) || !trigger.Overlaps(*other)) continue;
    touching.push_back(other->serial);
    // The search needs ascending serials, so `Near` has to yield fixtures in that order.
    if (std::ranges::binary_search(trigger.touching, other->serial)) continue;
    contacts.push_back({trigger, other});
    // Another trigger finds this one by itself.
    if (!other->collider.IsTrigger()) contacts.push_back({other, trigger});
  }
  // Whatever has left drops out here, and is reported again if it returns.
  trigger.touching = touching;
}

void Triggers::Deliver(const Contact& contact) {
  if (!contact.hearer) return;
  for (const auto& listener : contact.hearer->collider.Object().GetComponents<TriggerListener>()) {
    // Checked for each listener, because the one before may have disabled either side.
    if (!contact.hearer || !contact.other || !Owner(listener).MayRun()) continue;
    Guarded("A trigger's listener", [&] { listener->OnTriggerEnter(contact.other->collider); });
  }
}

}  // namespace engine::physics::detail
