/*
 * Drives one achievement row from its shared save record: counter events raise the record's value,
 * the row redraws, and a reached target swaps the progress fields for the claim button. A click
 * moves the record to the next level at once, but the row keeps showing the claimed level until
 * the gift launch calls back. Then the next level is shown, or the row is closed after the last
 * one. Init must run first, since it supplies the record that the other methods use.
 */
#include "panels/achievements/achievement_element.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/tween/ui_tweens.h"
#include "extension/calc_utils.h"
#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/calc_utils.h"
#include "foundation/state/saturating.h"
#include "panels/hud/money_particle.h"
#include "platform/services.h"

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr int kEndOfList = 1000;

std::string CounterText(double count) {
  return BroventGames::CalcUtils::FormatNumber(SaturatingInt(count), ".");
}

}  // namespace

void AchievementElement::Init(AchievementScriptable achievement) {
  elementScriptable = std::move(achievement);
  saveData = ActionManager::GetAchievementElementSaveData(AchievementType());
  if (!saveData) saveData = ActionManager::ActivateAchievement(AchievementType());
  saveData->level = std::max(saveData->level, 0);

  claimButton->clicked.Add(this, &AchievementElement::OnClaimButtonClicked);
  emblemImage->sprite = elementScriptable.emblem;
  for (const auto& icon : achievementGiftIcon) icon->sprite = elementScriptable.GiftIcon();

  ControlClaimButton(false);
  ShowLevel();
  // A row whose levels are all claimed stops here and does not listen for counter events.
  if (saveData->level >= LevelCount()) return OnAchievementElementLevelsCompleted(false);
  ShowProgress(0);
  ActionManager::UpdateAchievementData.Add(this, &AchievementElement::OnAchievementDataChanged);
}

void AchievementElement::CheckIsCompleted() {
  if (isCompleted) Transform().SetSiblingIndex(kEndOfList);
}

void AchievementElement::ShowLevel() {
  // After the last claim the level equals the count: with 3 levels, level 3 is shown as index 2.
  const int achievementLevel = std::min(saveData->level, LevelCount() - 1);
  const auto& level = currentAchievementElementData =
      elementScriptable.achievementElementData[achievementLevel];
  for (const auto& label : achievementDescriptionTexts) label->text = level.achievementDescription;
  claimGiftText->text = giftText->text = CalcUtils::FormatNumber(level.achievementGiftData.value);
}

void AchievementElement::ShowProgress(float fillSeconds) {
  const int target = currentAchievementElementData.targetValue;
  currentLevelText->text = CounterText(saveData->value) + "/" + CounterText(target);

  // The counter is not reset between levels. A value of 30 fills the bar for a target of 20, and
  // 0.6 of it when the next target is 50.
  const auto fill = static_cast<float>(std::clamp(saveData->value / target, 0.0, 1.0));
  const engine::TweenId id = achievementSliderImage->HashCode();
  // A fill still under way would overwrite the new amount.
  engine::tween::Kill(id);
  if (fillSeconds > 0 && Object().ActiveInHierarchy()) {
    engine::tween::FillAmount(achievementSliderImage, fill, fillSeconds)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .Id(id);
  } else {
    achievementSliderImage->fillAmount = fill;
  }

  // During a claim the row still holds the old target, which the value has reached, so without the
  // second test a counter event would offer the same gift again.
  if (saveData->value < target || claiming) return;
  ControlClaimButton(true);
  ActionManager::OnAchievementCollectStatusChanged(this, true);
}

void AchievementElement::ControlClaimButton(bool shown) {
  collectable = shown;
  claimButton->Object().SetActive(shown);
  achievementFieldsGO->SetActive(!shown);
}

void AchievementElement::OnAchievementDataChanged(::AchievementType type, float increment) {
  if (type != AchievementType()) return;
  saveData->value += increment;
  ShowProgress(kFillSeconds);
  ActionManager::OnAchievementPanelDataUpdated();
}

void AchievementElement::OnClaimButtonClicked() {
  if (!collectable) return;
  platform::Current().haptics->Play(platform::HapticPreset::SoftImpact);
  elementCanvasGroup->interactable = false;
  collectable = false;
  claiming = true;

  // The level is stored in the frame in which its gift becomes owed, so that a quit cannot part them.
  ++saveData->level;
  saveData->isCompleted = saveData->level >= LevelCount();
  ActionManager::OnAchievementPanelDataUpdated();

  ReportEvent(
      fmt::format("achievement_{}_{}_collected", engine::EnumName(AchievementType()), saveData->level));
  // The gift is passed by its address in currentAchievementElementData, which keeps its value
  // until ShowLevel runs after the launch.
  MoneyParticle::Instance()->FlyGifts({&currentAchievementElementData.achievementGiftData, 1},
                                      {.from = claimGiftText->Transform().Position(),
                                       .scaleFactor = 22,
                                       .particleCount = 6,
                                       .dir = -1,
                                       .onComplete = {this, &AchievementElement::OnGiftLaunched}});
}

void AchievementElement::OnGiftLaunched() {
  // Cleared first, because ShowProgress at the end offers nothing while a claim runs.
  claiming = false;
  elementCanvasGroup->interactable = true;
  ControlClaimButton(false);
  OnAchievementElementCollected();
  ActionManager::OnAchievementElementCollected(this);
  // The false must go out before OnAchievementLevelChanged, which may report true straight away if
  // the counter has already reached the next target. In the other order the menu button would lose
  // the row.
  ActionManager::OnAchievementCollectStatusChanged(this, false);
  OnAchievementLevelChanged();
}

void AchievementElement::OnAchievementLevelChanged() {
  if (saveData->level >= LevelCount()) return OnAchievementElementLevelsCompleted(true);
  ShowLevel();
  ShowProgress(0);
}

void AchievementElement::OnAchievementElementLevelsCompleted(bool saveAsCompleted) {
  isCompleted = saveData->isCompleted = true;
  ActionManager::UpdateAchievementData.RemoveAll(this);

  elementCanvasGroup->interactable = false;
  elementCanvasGroup->alpha = 1;
  completedTextGO->SetActive(true);
  moneyIconGO->SetActive(false);
  achievementFieldBG->sprite = completedAchievementBG;
  achievementSliderImage->Transform().Parent()->Object().SetActive(false);
  CheckIsCompleted();

  // False comes from Init, where the levels were claimed earlier and there is nothing new to
  // announce.
  if (!saveAsCompleted) return;
  ActionManager::OnAchievementPanelDataUpdated();
  ActionManager::CheckCurrentAchievementsClear();
}
