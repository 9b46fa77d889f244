#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/canvas_group.h"

class AchievementElement;

/// A menu button that opens the achievements, and draws the eye while a gift can be claimed. It needs a
/// `Button` beside it, and must start out active.
class AchievementPanelButton final : public engine::Component {
 public:
  engine::Ref<engine::Transform> rewardIconTR;
  engine::Ref<engine::Transform> warningIconTR;
  engine::Ref<engine::CanvasGroup> buttonCanvasGroup;

  /// Shows the button.
  void Init(engine::Action<> onButtonClick);

  /// A hidden button also gives up its place in its column.
  void ControlButton(bool shown);

 private:
  void OnCreate() override;
  void OnAchievementCollectStatusChanged(engine::Ref<AchievementElement> element, bool canCollect);
  void ShowWarning(bool shown);

  std::vector<engine::Ref<AchievementElement>> collectableAchievementElements;
  engine::Vec3 missionButtonGODefaultScale{1};
  engine::Tween buttonAnimSequence;
};
