/*
 * Creates the scene's framework root on first request, loads the manager assets and starts the
 * services in a fixed order. Each asset is matched to its typed property by name; the root then
 * shares ownership of it and hands out plain references. Once awake, the root answers the hub's
 * requests for the particle, sprite and material managers, and turns the play state's start, win
 * and fail events into analytics reports.
 */
#include "foundation/framework/brovent_manager.h"

#include "engine/core/time.h"
#include "extension/log.h"
#include "foundation/analytics/fb_init.h"
#include "foundation/framework/audio_manager.h"
#include "foundation/framework/color_manager.h"
#include "foundation/framework/material_manager.h"
#include "foundation/framework/particle_manager.h"
#include "foundation/framework/pool_manager.h"
#include "foundation/framework/prefab_manager.h"
#include "foundation/framework/singleton.h"
#include "foundation/framework/sprite_manager.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/pref_manager.h"

namespace {

constexpr int kTargetFrameRate = 60;

// The name picks the asset and the cast then checks its type. An asset named "MainAudioManager"
// would match the class name "AudioManager". Only the first match is tried: if it is of another
// class, the property ends up null even when a later asset would fit.
template <class Manager>
void Bind(std::shared_ptr<Manager>& property, const std::vector<std::shared_ptr<ScriptableBase>>& assets) {
  const std::string className = engine::ShortTypeName(typeid(Manager));
  const auto found = std::ranges::find_if(
      assets, [&](const auto& asset) { return asset->name.find(className) != std::string::npos; });
  property = found == assets.end() ? nullptr : std::dynamic_pointer_cast<Manager>(*found);
}

}  // namespace

BroventManager& BroventManager::Instance() {
  return FindOrCreateInstance<BroventManager>([](BroventManager& root) {
    engine::time::SetTargetFrameRate(kTargetFrameRate);
    // The assets must be loaded before `WakeUp`, whose first step searches this list.
    root.managers = engine::resources::LoadAll<ScriptableBase>(kManagersPath);
    root.WakeUp();
  });
}

void BroventManager::WakeUp() {
  SetManagers();
  SaveSystemController::Init();
  PoolManager::Init();
  // A missing level manager is logged and waking goes on without it. The particle and sound
  // managers are skipped silently when they are missing.
  if (levelManager) {
    levelManager->Initialize();
  } else {
    BroventGames::Log::Message("Level Manager Scriptable not found!", BroventGames::Colors::red);
  }
  if (particleManager) particleManager->Initialize();
  if (audioManager) audioManager->Initialize();
  ReportLevelEvents();
  // These read the property when asked rather than now, so a manager put in later through its
  // setter is the one handed out.
  ActionManager::ParticleManager.Set(this, [this] { return particleManager; });
  ActionManager::SpriteManager.Set(this, [this] { return spriteManager; });
  ActionManager::MaterialManager.Set(this, [this] { return materialManager; });
}

void BroventManager::SetManagers() {
  Bind(audioManager, managers);
  Bind(colorManager, managers);
  Bind(levelManager, managers);
  Bind(particleManager, managers);
  Bind(prefabManager, managers);
  Bind(spriteManager, managers);
  Bind(systemControlManager, managers);
  Bind(materialManager, managers);
}

void BroventManager::ReportLevelEvents() {
  gameManager = GameManager::Instance();
  // The level is read when the event fires, not here, so one subscription reports the right number
  // for every level played in this scene.
  gameManager->GameStart.Add(this, [] { FB_Init::Instance().StartLevelEvent(PrefManager::GetLevel()); });
  gameManager->GameWin.Add(this, [] { FB_Init::Instance().CompletedLevelEvent(PrefManager::GetLevel()); });
  gameManager->GameFail.Add(this, [] { FB_Init::Instance().FailedLevelEvent(PrefManager::GetLevel()); });
}

// The shared pointer stays with the root, so the reference given out does not keep the manager
// alive.
engine::Ref<AudioManager> BroventManager::AudioManager() const { return audioManager.get(); }
engine::Ref<ColorManager> BroventManager::ColorManager() const { return colorManager.get(); }
engine::Ref<LevelManager> BroventManager::LevelManager() const { return levelManager.get(); }
engine::Ref<ParticleManager> BroventManager::ParticleManager() const { return particleManager.get(); }
engine::Ref<PrefabManager> BroventManager::PrefabManager() const { return prefabManager.get(); }
engine::Ref<SpriteManager> BroventManager::SpriteManager() const { return spriteManager.get(); }
engine::Ref<SystemControlManager> BroventManager::SystemControlManager() const {
  return systemControlManager.get();
}
engine::Ref<MaterialManager> BroventManager::MaterialManager() const { return materialManager.get(); }
