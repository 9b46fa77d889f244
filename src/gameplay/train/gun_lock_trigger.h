#pragma once

#include "engine/core/enum.h"
#include "engine/physics/collider.h"

ENGINE_ENUM(GunLockType, (LockTheGun, 0), (UnlockTheGun, 1));

class IGunLockTrigger {
 public:
  virtual void OnGunLockTrigger(GunLockType gunLockType) = 0;

 protected:
  ~IGunLockTrigger() = default;
};

/// A zone on the track that silences the guns which enter it, or frees them. Its object needs a trigger.
class GunLockTrigger final : public engine::Component, public engine::TriggerListener {
 public:
  GunLockType gunLockType = GunLockType::LockTheGun;

  void OnTriggerEnter(engine::Collider& other) override;
};
