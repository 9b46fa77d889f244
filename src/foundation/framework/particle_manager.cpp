/*
 * Plays effects on instances kept in a free list by type, and copies a template only when no idle
 * one is left. `GetParticle` places, tints and starts the instance, then sets the timer that
 * returns it. `Initialize` must come first, as it makes the holder for idle and new instances.
 */
#include "foundation/framework/particle_manager.h"

#include "engine/render/particle_system.h"
#include "foundation/framework/run.h"
#include "foundation/framework/unset_vector.h"

namespace BroventGames {

using engine::Ref;
using engine::Vec3;

void ParticleManager::Initialize() {
  ScriptableBase::Initialize();
  particlePool.Reset("ParticlePool");
}

Ref<engine::ParticleSystem> ParticleManager::GetParticle(ParticleType type, Vec3 position, Vec3 scale,
                                                         Vec3 rotation, Ref<engine::Transform> parent,
                                                         float destroyTime,
                                                         const engine::MaterialPtr& material) {
  const auto instance = TakeInstance(type);
  if (!instance) return {};

  engine::Transform& transform = instance->Transform();
  // The parent is set before the position, so that the world position is worked out under the new
  // parent.
  transform.SetParent(parent);
  transform.SetPosition(position);
  if (!IsUnset(scale)) transform.SetLocalScale(scale);
  if (!IsUnset(rotation)) transform.SetEulerAngles(rotation);
  instance->SetActive(true);

  const auto system = instance->GetComponent<engine::ParticleSystem>();
  if (material) {
    // Only these two values are copied into the instance's own material, so the material passed in
    // stays unchanged.
    system->OwnMaterial().emission = material->emission;
    system->OwnMaterial().color = material->color;
  }
  system->Play();
  Run::After(destroyTime, {this, [this, entry = ParticlePool{instance, type}] { ReturnToPool(entry); }});
  return system;
}

Ref<engine::SceneObject> ParticleManager::TakeInstance(ParticleType type) {
  if (const auto idle = particlePool.Take(type)) return idle;
  // Templates are found by the enumerator's name, so one with a misspelt name is never played and
  // the caller gets an empty reference.
  const auto found = std::ranges::find(particles, engine::EnumName(type), &engine::Template::Name);
  if (found == particles.end()) return {};
  return found->Instantiate(particlePool.Holder());
}

bool ParticleManager::HasEnumList(const engine::SceneObject& object) {
  return engine::EnumFromName<ParticleType>(object.Name()).has_value();
}

}  // namespace BroventGames
