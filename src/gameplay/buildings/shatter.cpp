/*
 * Takes damage for one piece and carries out its death. Both forms of `TakeDamage` lead through
 * `Wound` to `Die`, which announces the death and works out a push, and `AddForceDieProcess` then
 * turns the piece into debris and cuts its ties. `isDead` lets that sequence run once.
 */
#include "gameplay/buildings/shatter.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "foundation/state/action_manager.h"
#include "gameplay/buildings/debris.h"
#include "gameplay/combat/bullet_base.h"
#include "gameplay/level/object_manager.h"

namespace {

constexpr float kCollapsePush = 40;

}  // namespace

std::vector<engine::Ref<Shatter>> Shatter::Within(engine::Vec3 center, float radius) {
  std::vector<engine::Ref<Shatter>> pieces;
  for (const auto& collider : engine::physics::OverlapSphere(center, radius)) {
    if (const auto piece = collider->Object().GetComponent<Shatter>()) pieces.push_back(piece);
  }
  return pieces;
}

void Shatter::OnCreate() { Object().SetLayer(kLayer); }

void Shatter::Init(float health, int waitTime) {
  currentHealth = health;
  destroyWaitTime = waitTime;
}

void Shatter::TakeDamage(const BulletBase& bullet, const engine::Action<>& callback) {
  if (!isDead) Wound(bullet.GetDamage(), &bullet, callback);
}

void Shatter::TakeDamage(float damage, const engine::Action<>& callback) {
  if (!isDead) Wound(damage, nullptr, callback);
}

void Shatter::Wound(float damage, const BulletBase* bullet, const engine::Action<>& callback) {
  currentHealth -= damage;
  // Runs before the health is checked; should it kill the piece itself, `Die` below returns at
  // once.
  callback();
  if (currentHealth <= 0) Die(bullet);
}

void Shatter::Die(const BulletBase* bullet) {
  if (isDead) return;
  ActionManager::UpdateAchievementData(AchievementType::DemolishBuilding, 1);
  // Set before the listeners are told, so one that hits this piece again has no effect.
  isDead = true;
  ActionManager::OnShatterDead(this);
  const auto collider = Object().GetComponent<engine::Collider>();
  const auto objects = ObjectManager::Instance();
  if (collider && objects) collider->SetMaterial(objects->physicMaterial);
  AddForceDieProcess(PushFrom(bullet));
}

engine::Vec3 Shatter::PushFrom(const BulletBase* bullet) const {
  // A piece that falls without a bullet is pushed against its own forward direction, at a fixed
  // strength.
  if (!bullet) return -kCollapsePush * engine::Normalized(Transform().Forward());
  return engine::Normalized(bullet->Transform().Position() - Transform().Position()) * bullet->GetDamage();
}

void Shatter::AddForceDieProcess(engine::Vec3 force) {
  const auto lifetime = static_cast<float>(destroyWaitTime);
  Object().AddComponent<Debris>(force, lifetime);
  Uncover();
  // Done before the building is told, so that by then no neighbour leads to this piece any more.
  DetachConnection();
  RemoveShatterFromBuilding(this);
  OnShatterDie();
  // The object outlives its death by the same time that its debris was given to tumble and
  // crumble.
  engine::Destroy(Object(), lifetime);
}

void Shatter::DetachConnection() {
  for (const auto& neighbour : neighbours) {
    // A neighbour's object may be gone already. A piece that listed itself would erase from the
    // very list that this loop walks.
    if (neighbour && neighbour.Get() != this) neighbour->RemoveConnection(this);
  }
}

void Shatter::Uncover() {
  for (const auto& [renderer, face] : covering) {
    // Clears this one bit and keeps the others: hidden faces 0110 without face 0010 leave 0100.
    if (renderer) renderer->hiddenFaces &= static_cast<std::uint8_t>(~face);
  }
  covering.clear();
  // Its own faces all show from now on, since it leaves the neighbours that hid them.
  if (const auto renderer = Object().GetComponent<engine::MeshRenderer>()) renderer->hiddenFaces = 0;
}

void Shatter::FixMeshCollider() {
  const auto collider = Object().GetComponent<engine::MeshCollider>();
  const auto filter = Object().GetComponent<engine::MeshFilter>();
  if (!collider || !filter) return;
  collider->mesh = filter->mesh;
  collider->Refresh();
}
