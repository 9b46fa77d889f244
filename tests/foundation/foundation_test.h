#pragma once

#include <fmt/format.h>

#include "foundation/framework/audio_manager.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/particle_manager.h"
#include "foundation/framework/pool_container.h"
#include "foundation/framework/system_control_manager.h"
#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/remote_parameters.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/time_scale_controller.h"
#include "support/game_test.h"

/// The real engine and services with none of the game's content: a game scene that holds only the pause
/// counter, thirty empty levels, and bare managers for the test to fill before it wakes the root.
class FoundationTest : public GameTest {
 protected:
  static constexpr int kLevelCount = 30;

  FoundationTest() {
    setup.registerContent = [this] { Register(); };
    Launch();
  }

  /// Registers an asset, which the test may go on changing.
  template <class T>
  static std::shared_ptr<T> AddAsset(std::string path) {
    const auto asset = std::make_shared<T>();
    engine::resources::Add(std::move(path), [asset] { return asset; });
    return asset;
  }

  static std::shared_ptr<LevelScriptable> Level(int number) {
    return engine::resources::Load<LevelScriptable>(fmt::format("Levels/Level {}", number));
  }

  /// Replaces the remote configuration.
  static void SetRemote(std::initializer_list<std::pair<const char*, const char*>> values) {
    RemoteParameters parameters;
    for (const auto& [key, value] : values) parameters.remoteParams.push_back({key, value});
    BroventRemoteConfig::Instance().Initialize(parameters);
  }

  void Reload() {
    engine::scenes::Load("Main");
    Frame();
  }

  std::shared_ptr<PoolContainer> poolTable;
  std::shared_ptr<LevelManager> levels;
  std::shared_ptr<AudioManager> audio;
  std::shared_ptr<ParticleManager> effects;

 private:
  void Register() {
    engine::scenes::Add("Main",
                        [] { engine::SceneObject::Create("Pause").AddComponent<TimeScaleController>(); });
    poolTable = AddAsset<PoolContainer>("PoolContainer");
    levels = AddAsset<LevelManager>("ScriptableManagers/LevelManager");
    audio = AddAsset<AudioManager>("ScriptableManagers/AudioManager");
    effects = AddAsset<ParticleManager>("ScriptableManagers/ParticleManager");
    AddAsset<SystemControlManager>("ScriptableManagers/SystemControlManager");
    for (int number = 1; number <= kLevelCount; ++number) {
      AddAsset<LevelScriptable>(fmt::format("Levels/Level {}", number));
    }
  }
};
