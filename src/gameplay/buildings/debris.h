#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

/// What becomes of a destroyed piece: it pops out of its building, tumbles to the ground, and there crumbles
/// away. It passes through other pieces, standing or not, so it never lodges in a wall or piles up.
class Debris final : public engine::Component {
 public:
  static constexpr int kLayer = 9;

  /// `force` pushes it once. Nothing is left to see after `lifetime` seconds.
  Debris(engine::Vec3 force, float lifetime) : force(force), lifetime(lifetime) {}

  /// To be called before a level's colliders are first simulated.
  static void SetUpLayers();

 private:
  void OnCreate() override;
  engine::Routine Tumble();
  void Crumble(float seconds);

  engine::Vec3 force;
  float lifetime;
  engine::Ref<engine::RigidBody> body;
};
