#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/achievement_element_save_data.h"

/// The stored progress of all achievements, in the order in which they were first met.
struct AchievementPanelSaveData {
  PLATFORM_FIELDS((std::vector<std::shared_ptr<AchievementElementSaveData>>, elementSaveData));
};

/// Keeps the achievements' records and their file. Every destroyed piece changes them, so a frame's changes
/// become one write, which does not wait for the disk.
class AchievementPanelDataController final : public engine::Component {
 private:
  void OnCreate() override;
  void OnLateFrame() override { Flush(); }
  void OnDestroy() override { Flush(); }

  std::shared_ptr<AchievementElementSaveData> GetAchievementElementSaveData(AchievementType type) const;
  std::shared_ptr<AchievementElementSaveData> ActivateAchievement(AchievementType type);
  void WriteData() { unwritten = true; }
  void Flush();

  AchievementPanelSaveData achievementSaveData;
  bool unwritten = false;
};
