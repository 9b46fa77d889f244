#pragma once

#include <vector>

#include "engine/scene/object_template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/remote/funnel_records.h"
#include "foundation/ui/pausing_pop_up.h"
#include "panels/achievements/achievement_scriptable.h"

class AchievementElement;
class AchievementPanelButton;

/// Lists the first remote set of achievements that is not completed. Without one it hides itself.
class AchievementPanelController final : public PausingPopUp {
 public:
  AchievementPanelController();

  static constexpr char ACHIEVEMENT_SCRIPTABLE_PATH[] = "Achievements";

  engine::Template elementPrefab;                 ///< Has an `AchievementElement`.
  engine::Ref<engine::Transform> contentTR;       ///< The parent of the rows, in the scroll view.
  engine::Ref<engine::Transform> tutorialHandTR;  ///< Points at a row whose reward can be collected.
  engine::Ref<engine::ScrollView> scrollRect;
  std::vector<engine::Ref<AchievementPanelButton>> missionButtons;
  engine::Ref<engine::SceneObject> endTimerGO;  ///< The plate that counts down to the next set.
  engine::Ref<engine::Text> offerEndTimeText;
  engine::Color offerEndTimeColor;

  void ControlPanel(bool active, bool sendEvent);
  void CloseButton() { ControlPanel(false, true); }

  /// Builds the rows anew, whatever their state.
  void Debug();

  /// Shows the sets in turn, each for its remote interval and with a countdown. The game does not start this.
  void CreateDailyAchievement();

 private:
  void OnStart() override;

  /// False when no set is left to show.
  bool ReadSets();

  void CreateDefaultAchievement(bool addCallback);
  void CreateTimeDependElements(const AchievementRemoteData& set, engine::Action<> onComplete);
  engine::Routine CreateRowsIE(engine::Action<> onComplete);
  void DestroyRows();
  void InitButtons();
  engine::Routine RemainingTimeIE(int minutes);

  void CheckCurrentAchievementsClear();
  void CenterScroll();
  void OnAchievementTutorialHandRequested(engine::Ref<engine::Transform> parent, bool activateHand);

  std::vector<AchievementRemoteData> remoteData;
  std::vector<AchievementScriptable> achievementScriptables;  ///< Those of the set on show, in its order.
  std::vector<engine::Ref<AchievementElement>> createdElements;
  engine::RoutineHandle rowCoroutine;
  engine::RoutineHandle remainingCoroutine;
};
