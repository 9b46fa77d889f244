#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/object_template.h"
#include "foundation/framework/free_list.h"
#include "foundation/framework/scriptable_base.h"
#include "foundation/state/enums.h"

namespace engine {
class ParticleSystem;
}

/// A pooled effect and its type.
struct ParticlePool {
  engine::Ref<engine::SceneObject> particle;
  ParticleType particleType = ParticleType::Default;
};

namespace BroventGames {

/// Plays particle effects on pooled instances.
class ParticleManager final : public ScriptableBase {
 public:
  /// Each is named after its `ParticleType` and has a `ParticleSystem` at its root.
  std::vector<engine::Template> particles;

  void Initialize() override;

  /// Plays an effect at a world position and takes it back after `destroyTime` seconds of game time. A zero
  /// `scale` or `rotation` (world Euler angles) leaves the instance's as it was. `material` lends it its
  /// colour and emission. Empty for a type without a template.
  engine::Ref<engine::ParticleSystem> GetParticle(ParticleType type = ParticleType::Default,
                                                  engine::Vec3 position = {}, engine::Vec3 scale = {},
                                                  engine::Vec3 rotation = {},
                                                  engine::Ref<engine::Transform> parent = {},
                                                  float destroyTime = 3,
                                                  const engine::MaterialPtr& material = {});

  /// Harmless for an effect that is free already.
  void ReturnToPool(ParticlePool entry) { particlePool.Return(entry.particleType, entry.particle); }

  /// Whether the object is named after a `ParticleType`, as a template must be.
  static bool HasEnumList(const engine::SceneObject& object);

 private:
  engine::Ref<engine::SceneObject> TakeInstance(ParticleType type);

  FreeList<ParticleType> particlePool;
};

}  // namespace BroventGames

using BroventGames::ParticleManager;
