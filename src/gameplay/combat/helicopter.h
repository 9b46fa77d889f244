#pragma once

#include <string>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/transform.h"
#include "foundation/state/enums.h"

namespace engine {
class ParticleSystem;
}

struct HelicopterStats {
  float Damage = 0;    ///< Of a whole volley.
  float FireRate = 0;  ///< Seconds between two volleys.

  HelicopterStats Clone() const { return *this; }
};

/// Flies to the level's helicopter point and shoots from there, with the firepower that the train had when it
/// came. When any air-strike offer ends, it flies back and destroys its object.
class Helicopter final : public engine::Component {
 public:
  static constexpr float kHoverDepth = 6;  ///< How far it dips below the helicopter point.

  std::vector<engine::Ref<engine::Transform>> firePoints;  ///< They share the damage, a bullet each.
  engine::Ref<engine::ParticleSystem> muzzleParticle;
  HelicopterStats stats;  ///< Worked out when it starts.

  void MovePoint(engine::Vec3 movePoint, engine::Action<> callback);
  engine::Routine ShootBulletIE();
  /// Turns to the nearest piece for one period, and then fires.
  void Shoot();
  void AnimateHelicopter();
  void StopHelicopter();
  void OnRWOfferCompleted(OfferType offer);

 private:
  void OnStart() override;
  void OnDestroy() override { StopHelicopter(); }

  void FireVolley();

  engine::Vec3 initialPoint;
  std::string id;  ///< Of the hover's tween.
};
