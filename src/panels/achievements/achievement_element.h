#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/state/achievement_element_save_data.h"
#include "panels/achievements/achievement_scriptable.h"

/// The row of one achievement. It counts from `Init` on, also while its panel is closed.
class AchievementElement final : public engine::Component {
 public:
  engine::Ref<engine::Image> achievementSliderImage;  ///< The fill; its parent is the whole bar.
  engine::Ref<engine::Image> achievementFieldBG;
  engine::Ref<engine::Image> emblemImage;
  std::vector<engine::Ref<engine::Image>> achievementGiftIcon;
  std::vector<engine::Ref<engine::Text>> achievementDescriptionTexts;
  engine::Ref<engine::Text> claimGiftText;
  engine::Ref<engine::Text> giftText;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::SceneObject> achievementFieldsGO;  ///< Shown while the level cannot be claimed.
  engine::Ref<engine::SceneObject> completedTextGO;
  engine::Ref<engine::SceneObject> moneyIconGO;  ///< Hidden when every level is claimed.
  engine::Ref<engine::Transform> tutorialHandParentTR;
  engine::Ref<engine::CanvasGroup> elementCanvasGroup;
  engine::Sprite completedAchievementBG;

  engine::Action<> OnAchievementElementCollected;  ///< A claimed gift is on its way.

  void Init(AchievementScriptable achievement);

  /// Moves a completed row to the end of its list.
  void CheckIsCompleted();

  bool IsCollectable() const { return collectable; }
  bool IsCompleted() const { return isCompleted; }
  ::AchievementType AchievementType() const { return elementScriptable.achievementType; }
  engine::RectTransform& ElementRectTR() const { return RectTransform(); }
  engine::Ref<engine::Transform> TutorialHandParentTR() const { return tutorialHandParentTR; }

 private:
  int LevelCount() const { return static_cast<int>(elementScriptable.achievementElementData.size()); }

  /// Shows the record's level, or the last one when all are claimed.
  void ShowLevel();
  void ShowProgress(float fillSeconds);
  void ControlClaimButton(bool shown);

  void OnAchievementDataChanged(::AchievementType type, float increment);
  void OnClaimButtonClicked();
  void OnGiftLaunched();
  void OnAchievementLevelChanged();
  void OnAchievementElementLevelsCompleted(bool saveAsCompleted);

  AchievementScriptable elementScriptable;
  std::shared_ptr<AchievementElementSaveData> saveData;
  AchievementElementData currentAchievementElementData;
  bool collectable = false;
  bool claiming = false;  ///< The record is at the next level, and the row still shows the claimed one.
  bool isCompleted = false;
};
