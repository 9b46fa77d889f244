#pragma once

#include "engine/scene/scene_object.h"

/// The effect with which a car marks the direction of travel.
class WagonParticleController final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> particleGO;

  void ChangeParticleStatus(bool active) const { particleGO->SetActive(active); }
};
