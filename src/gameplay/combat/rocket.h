#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "foundation/framework/pooled_object.h"
#include "foundation/framework/run.h"

/// A bomb that falls straight down, and explodes on the first piece that it touches or else on the ground.
class Rocket final : public engine::Component, public IPooledObject, public engine::TriggerListener {
 public:
  engine::Ref<engine::SceneObject> model;
  float speed = 1;  ///< Units per second, on average.
  float yDiff = 0;  ///< The height from which a building's bomb falls.
  engine::Action<> onExplode;

  /// From high above the target.
  void Drop(const engine::Transform& target);
  /// From where it is. The radius only counts when it reaches the ground.
  void Drop(float radius);
  /// Once for each trip out of the pool, to which it then returns by itself.
  void Explode(float radius);

  void OnObjectInstantiate() override;
  void OnObjectGetFromPool() override;
  void OnObjectReturnToPool() override { poolRun = {}; }
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnDestroy() override { poolRun.Abort(); }

  engine::Ref<engine::Collider> coll;
  float damage = 0;
  Run poolRun;
};
