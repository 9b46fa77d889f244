/*
 * Passes gunLockType to an entering object that implements IGunLockTrigger; other objects are
 * ignored.
 */
#include "gameplay/train/gun_lock_trigger.h"

#include "engine/scene/scene_object.h"

void GunLockTrigger::OnTriggerEnter(engine::Collider& other) {
  if (const auto target = other.Object().GetComponent<IGunLockTrigger>())
    target->OnGunLockTrigger(gunLockType);
}
