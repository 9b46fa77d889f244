#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

class ColorManager;
class MaterialManager;
class PrefabManager;
class ScriptableBase;
class SpriteManager;
class SystemControlManager;

namespace BroventGames {
class AudioManager;
class GameManager;
class LevelManager;
class ParticleManager;
}  // namespace BroventGames

/// The framework root of the game scene. It holds the manager assets and wakes the foundation's services.
class BroventManager final : public engine::Component {
 public:
  static constexpr char kManagersPath[] = "ScriptableManagers";

  /// Made and woken on first use in each scene; whatever asks again while it wakes gets the same root, with
  /// its managers bound. Do not place one in a scene: that one is never woken.
  static BroventManager& Instance();

  /// Binds the managers, reads the save record, builds the pools and the level, readies particles and sounds,
  /// and has the play state report to analytics: each relies on those before it.
  void WakeUp();

  /// Binds each manager to the first loaded asset whose name contains that of its class.
  void SetManagers();

  // Each is empty when its asset is missing.
  engine::Ref<BroventGames::AudioManager> AudioManager() const;
  engine::Ref<::ColorManager> ColorManager() const;
  engine::Ref<BroventGames::LevelManager> LevelManager() const;
  engine::Ref<BroventGames::ParticleManager> ParticleManager() const;
  engine::Ref<::PrefabManager> PrefabManager() const;
  engine::Ref<::SpriteManager> SpriteManager() const;
  engine::Ref<::SystemControlManager> SystemControlManager() const;
  engine::Ref<::MaterialManager> MaterialManager() const;

  void SetAudioManager(std::shared_ptr<BroventGames::AudioManager> manager) {
    audioManager = std::move(manager);
  }
  void SetColorManager(std::shared_ptr<::ColorManager> manager) { colorManager = std::move(manager); }
  void SetLevelManager(std::shared_ptr<BroventGames::LevelManager> manager) {
    levelManager = std::move(manager);
  }
  void SetParticleManager(std::shared_ptr<BroventGames::ParticleManager> manager) {
    particleManager = std::move(manager);
  }
  void SetPrefabManager(std::shared_ptr<::PrefabManager> manager) { prefabManager = std::move(manager); }
  void SetSpriteManager(std::shared_ptr<::SpriteManager> manager) { spriteManager = std::move(manager); }
  void SetSystemControlManager(std::shared_ptr<::SystemControlManager> manager) {
    systemControlManager = std::move(manager);
  }
  void SetMaterialManager(std::shared_ptr<::MaterialManager> manager) {
    materialManager = std::move(manager);
  }

 private:
  void ReportLevelEvents();

  std::vector<std::shared_ptr<ScriptableBase>> managers;
  std::shared_ptr<BroventGames::AudioManager> audioManager;
  std::shared_ptr<::ColorManager> colorManager;
  std::shared_ptr<BroventGames::LevelManager> levelManager;
  std::shared_ptr<BroventGames::ParticleManager> particleManager;
  std::shared_ptr<::PrefabManager> prefabManager;
  std::shared_ptr<::SpriteManager> spriteManager;
  std::shared_ptr<::SystemControlManager> systemControlManager;
  std::shared_ptr<::MaterialManager> materialManager;
  engine::Ref<BroventGames::GameManager> gameManager;
};
