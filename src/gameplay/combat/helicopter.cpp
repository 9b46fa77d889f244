/*
 * Flies a helicopter in, lets it hover and fire, and flies it out again when the offer completes.
 * Arrival starts two things side by side: the firing routine and an endless hover. A shot is a
 * turn towards the target whose completion fires the volley. Flight and turns share the hash code
 * as tween id, while the hover has its own, so that a new turn can replace the old one without
 * stopping the hover.
 */
#include "gameplay/combat/helicopter.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/bullet_base.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/train/locomotive.h"

namespace tween = engine::tween;
using engine::Vec3;

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kDipSeconds = 2;
// A bearing of 60 degrees tilts the helicopter by 10.
constexpr float kTiltPerBearing = 10.f / 60;

}  // namespace

void Helicopter::OnStart() {
  initialPoint = Transform().Position();
  ActionManager::OnRWOfferCompleted.Add(this, &Helicopter::OnRWOfferCompleted);
  id = std::to_string(HashCode()) + "helicopter_animate";

  const Vec3 post = ActionManager::ActiveLevelController()->HelicopterPoint()->Position();
  // Starts at the post's height, so the way in is level; initialPoint keeps the original height
  // for the way out.
  Transform().SetPosition({initialPoint.x, post.y, initialPoint.z});
  const auto openFire = [this] {
    StartRoutine(ShootBulletIE());
    AnimateHelicopter();
  };
  // The stats are filled in below, before the end of the flight opens fire.
  MovePoint(post, {this, openFire});

  const RemoteManager& remoteManager = RemoteManager::Instance();
  stats.Damage =
      ActionManager::ActiveLocomotive()->GetTotalDamage() * remoteManager.HelicopterDamageMultiplier();
  stats.FireRate = remoteManager.HelicopterFireRate();
}

void Helicopter::MovePoint(Vec3 movePoint, engine::Action<> callback) {
  Transform().LookAt(movePoint);
  tween::Move(Transform(), movePoint, kFlightSeconds)
      .Ease(engine::Ease::Linear)
      .Id(HashCode())
      .OnComplete(std::move(callback));
}

void Helicopter::AnimateHelicopter() {
  // Down in two seconds and up in two, relative to the height at arrival.
  tween::MoveY(Transform(), -kHoverDepth, kDipSeconds)
      .Relative()
      .Loops(engine::kEndless, engine::Loop::Yoyo)
      .Id(id);
}

engine::Routine Helicopter::ShootBulletIE() {
  while (true) {
    // The wait comes before the turn, which lasts as long again: with a FireRate of 0.5, the first
    // volley comes about one second after arrival.
    co_await engine::Seconds(stats.FireRate);
    Shoot();
  }
}

void Helicopter::Shoot() {
  const auto target = ActionManager::GetShatter(Transform().Position());
  if (!target) return;
  const Vec3 way = target->Transform().Position() - Transform().Position();
  // Zero along +z and growing towards +x: a way of (1, 0, 1) gives 45 degrees, and so a pitch of
  // -7.5.
  const float bearing = glm::degrees(std::atan2(way.x, way.z));
  tween::Kill(HashCode());
  tween::Rotate(Transform(), engine::Euler({-bearing * kTiltPerBearing, bearing, 0}), stats.FireRate)
      .Id(HashCode())
      .OnComplete({this, &Helicopter::FireVolley});
}

void Helicopter::FireVolley() {
  // Asked again, because the piece that it turned to may be gone by the end of the turn.
  const auto target = ActionManager::GetShatter(Transform().Position());
  if (!target) return;
  muzzleParticle->Play();
  const float share = stats.Damage / static_cast<float>(firePoints.size());
  for (const auto& point : firePoints)
    BulletBase::Launch(BulletType::BulletType1, point->Position(), target, share);
}

void Helicopter::StopHelicopter() {
  StopAllRoutines();
  tween::Kill(id);
  tween::Kill(HashCode());
}

void Helicopter::OnRWOfferCompleted(OfferType offer) {
  if (offer != OfferType::Airstrike) return;
  // The hover and any turn must end first, or they would move the helicopter during its flight
  // home.
  StopHelicopter();
  MovePoint(initialPoint, {this, [this] { engine::Destroy(Object()); }});
}
