#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class LevelScriptable;
class RemoteManager;

/// Shows the run's progress with the level number and the bricks, and awards a brick for every few pieces.
class LevelCompleteBar final : public engine::Component {
 public:
  engine::Ref<engine::Slider> slider;  ///< Its value is the number of destroyed pieces.
  engine::Ref<engine::Text> levelTextTMP;
  engine::Ref<engine::Text> brickCountTMP;
  /// Authored as a format, with {0} for a collection level's bonus.
  engine::Ref<engine::Text> bonusBrickCountTMP;

 private:
  void OnCreate() override;
  void OnStart() override;

  void OnGameStart();
  void OnShatterListMaxCountChanged(int count);
  void OnShattersCountChanged(int remaining);
  void ShowBrickCount();
  void AwardCollectionBonus();

  engine::Ref<RemoteManager> remoteManager;
  std::shared_ptr<LevelScriptable> levelScriptable;
  std::string bonusFormat;
  int maxShatterCount = 0;
  int currentShatterCount = 0;  ///< Pieces left.
  int brokedShatterCount = 0;   ///< Pieces destroyed in this scene.
};
