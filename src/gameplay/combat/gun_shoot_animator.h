#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

ENGINE_ENUM(GunShootAnimationType, (Recoil, 0), (Rotate, 1), (RocketThrow, 2));

/// Moves a gun's barrels at each shot: along or about their parent's x axis, which is the line of fire.
class GunShootAnimator final : public engine::Component {
 public:
  GunShootAnimationType animType = GunShootAnimationType::Recoil;
  std::vector<engine::Ref<engine::Transform>> animatableParts;
  float animAmount = 0;  ///< Units, or degrees for `Rotate`.
  float animTime = 0;    ///< Seconds; a recoil takes that long each way.

  void Animate();
  int ShootIndex() const { return shootIndex; }

 private:
  int shootIndex = 0;
};
