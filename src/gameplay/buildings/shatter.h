#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "gameplay/buildings/rocket_interact.h"

class BulletBase;
namespace engine {
class MeshRenderer;
}

/// One destructible piece of a building. Its object also carries its mesh and its collider.
class Shatter final : public engine::Component, public IRocketInteract {
 public:
  static constexpr int kLayer = 8;  ///< Of every piece that still stands.

  bool isRootShatter = false;  ///< Whatever is cut off from this piece collapses.
  /// The pieces that it touches, each of which lists it in turn. A dead piece keeps its list.
  std::vector<engine::Ref<Shatter>> neighbours;

  /// A face of a standing piece that this one hides, which shows again once this one falls.
  struct CoveredFace {
    engine::Ref<engine::MeshRenderer> renderer;
    std::uint8_t face;  ///< Its bit in `MeshRenderer::hiddenFaces`.
  };
  std::vector<CoveredFace> covering;

  engine::Action<> OnShatterDie;
  engine::Action<engine::Ref<Shatter>> RemoveShatterFromBuilding;  ///< Just before `OnShatterDie`.

  /// The pieces that reach into a sphere, dead ones included.
  static std::vector<engine::Ref<Shatter>> Within(engine::Vec3 center, float radius);

  /// `waitTime` is the seconds for which it lies about once it is destroyed.
  void Init(float health, int waitTime);
  float CurrentHealth() const { return currentHealth; }

  /// A dead piece ignores both. `callback` is called before the piece dies of the hit.
  void TakeDamage(const BulletBase& bullet, const engine::Action<>& callback = {});
  void TakeDamage(float damage, const engine::Action<>& callback = {});
  /// Does nothing the second time.
  void Die(const BulletBase* bullet = nullptr);
  /// Turns it into debris, takes it out of the graph and tells its building.
  void AddForceDieProcess(engine::Vec3 force);
  void OnRocketHit(const engine::Action<>& callback) override { callback(); }

  bool IsDead() const { return isDead; }
  void SetIsDead(bool value) { isDead = value; }

  /// The mark of the collapse search.
  bool Visited() const { return visited; }
  void SetVisited(bool value) { visited = value; }
  const std::vector<engine::Ref<Shatter>>& GetNeighbors() const { return neighbours; }
  /// Leaves the lists of its neighbours.
  void DetachConnection();
  /// Shows the faces that it covered, of its own and its neighbours.
  void Uncover();
  void RemoveConnection(engine::Ref<Shatter> sh) { std::erase(neighbours, sh); }
  bool HasActiveNeighbour() const { return false; }

  /// Gives its mesh collider the mesh that it shows.
  void FixMeshCollider();

 private:
  void OnCreate() override;
  void Wound(float damage, const BulletBase* bullet, const engine::Action<>& callback);
  engine::Vec3 PushFrom(const BulletBase* bullet) const;

  float currentHealth = 0;
  int destroyWaitTime = 0;
  bool isDead = false;
  bool visited = false;
};
