/*
 * Hands out shared achievement records that the rows change in place, and stores them together in
 * one file. WriteData only marks a change; OnLateFrame decides whether it is written in this frame
 * or waits, and OnDestroy flushes what is left.
 */
#include "panels/achievements/achievement_panel_data_controller.h"

#include <utility>

#include "engine/core/time.h"
#include "foundation/persistence/data_manager.h"
#include "foundation/state/action_manager.h"

namespace {

/// A claim and the gems that it paid are kept together or not at all.
const BroventGames::RecordOptions kWithPreferences{
    .fileName = {}, .durability = platform::Durability::Unsynced, .withPreferences = true};

}  // namespace

void AchievementPanelDataController::OnCreate() {
  using Self = AchievementPanelDataController;
  ActionManager::OnAchievementPanelDataUpdated.Add(this, &Self::WriteData);
  ActionManager::GetAchievementElementSaveData.Set(this, &Self::GetAchievementElementSaveData);
  ActionManager::ActivateAchievement.Set(this, &Self::ActivateAchievement);

  const auto stored = DataManager::ReadJson<AchievementPanelSaveData>(kWithPreferences);
  if (stored && !stored->empty()) achievementSaveData = stored->front();
  // Loaded claims count as written, so they cause no write by themselves.
  writtenClaims = Claims();
}

std::shared_ptr<AchievementElementSaveData> AchievementPanelDataController::GetAchievementElementSaveData(
    AchievementType type) const {
  for (const auto& record : achievementSaveData.elementSaveData) {
    if (record->achievementType == type) return record;
  }
  return nullptr;
}

std::shared_ptr<AchievementElementSaveData> AchievementPanelDataController::ActivateAchievement(
    AchievementType type) {
  // This only sets a mark, so the record added next is still part of that write. Call this method
  // only after GetAchievementElementSaveData has returned null: a second record of a type would
  // never be found by it.
  WriteData();
  return achievementSaveData.elementSaveData.emplace_back(
      std::make_shared<AchievementElementSaveData>(AchievementElementSaveData{.achievementType = type}));
}

void AchievementPanelDataController::OnLateFrame() {
  sinceWritten += engine::time::RealFrameDelta();
  // A counter change 0.3 seconds after the last write waits for the rest of the second. A level
  // going from 2 to 3, or a new record, makes the claims differ and is written now.
  if (unwritten && (sinceWritten >= kCounterSeconds || Claims() != writtenClaims)) Flush();
}

std::vector<AchievementPanelDataController::Claim> AchievementPanelDataController::Claims() const {
  std::vector<Claim> claims;
  for (const auto& record : achievementSaveData.elementSaveData) {
    claims.push_back({record->achievementType, record->level, record->isCompleted});
  }
  return claims;
}

void AchievementPanelDataController::Flush() {
  if (!std::exchange(unwritten, false)) return;
  DataManager::WriteJson(achievementSaveData, /*append=*/false, kWithPreferences);
  writtenClaims = Claims();
  sinceWritten = 0;
}
