/*
 * Flies a group of planes level from above or below the camera's spot to the level's camera point,
 * then onward until the object is destroyed. The flight is a chain of two tweens, while a routine
 * drops bombs alongside it.
 */
#include "gameplay/combat/air_strike.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "extension/ienumerable_ext.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/combat/rocket.h"
#include "gameplay/level/level_controller.h"

using engine::Vec3;

namespace {

constexpr float kFarAway = 360;
constexpr Vec3 kBombBay{0, -5, 0};

Vec3 AtHeight(Vec3 point, float height) { return {point.x, height, point.z}; }

}  // namespace

void AirStrike::OnStart() {
  const auto building = BroventGames::IEnumerableExt::RandomAt(ActionManager::GetAllBuilding());
  // The marker of a randomly picked building sets the height for the whole flight.
  const float height = building->GhostTextTR()->Position().y;
  const Vec3 from = AtHeight(engine::Camera::Main()->Transform().Position(), height);
  const Vec3 to = AtHeight(ActionManager::ActiveLevelController()->CameraPoint()->Position(), height);

  planeGroup->SetPosition(from);
  planeGroup->LookAt(to);
  // Distance over speed keeps the pace even: 120 units at a speed of 40 take 3 seconds.
  engine::tween::Move(planeGroup, to, glm::distance(from, to) / speed)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this, from, to] { FlyAway(engine::Normalized(to - from)); });
  StartRoutine(StartAirStrike());
}

void AirStrike::FlyAway(Vec3 heading) {
  // The heading is level and has no height of its own, so the planes' present height is put back
  // in.
  engine::tween::Move(planeGroup, AtHeight(heading * kFarAway, planeGroup->Position().y), kFarAway / speed)
      .Ease(engine::Ease::Linear)
      .OnComplete(this, [this] {
        // The bombing loop has no end of its own and is stopped here.
        StopAllRoutines();
        engine::Destroy(Object());
      });
}

engine::Routine AirStrike::StartAirStrike() {
  while (true) {
    // Waiting first puts the first bombs one full interval after the start.
    co_await engine::Seconds(dropRocketRate);
    for (const auto& plane : planeModels) {
      PoolManager::GetItemFromPool(PoolType::Rocket, plane->Position() + kBombBay)
          ->GetComponent<Rocket>()
          ->Drop(rocketRadius);
    }
  }
}
