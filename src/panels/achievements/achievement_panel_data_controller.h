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
/// become one write, which does not wait for the disk. A new achievement or a claimed level is written at the
/// end of its frame; counters that only went up are written at most once a second, and at the end.
class AchievementPanelDataController final : public engine::Component {
 public:
  static constexpr double kCounterSeconds = 1;

 private:
  /// What a quit must never lose.
  struct Claim {
    AchievementType type;
    int level;
    bool completed;

    bool operator==(const Claim&) const = default;
  };

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override { Flush(); }

  std::shared_ptr<AchievementElementSaveData> GetAchievementElementSaveData(AchievementType type) const;
  std::shared_ptr<AchievementElementSaveData> ActivateAchievement(AchievementType type);
  void WriteData() { unwritten = true; }
  std::vector<Claim> Claims() const;
  void Flush();

  AchievementPanelSaveData achievementSaveData;
  bool unwritten = false;
  std::vector<Claim> writtenClaims;
  double sinceWritten = kCounterSeconds;  ///< Real seconds.
};
