/*
 * Reads the remote sets, drops the completed ones and builds the rows of the first that remains.
 * CreateTimeDependElements is the one way to a new list: it stops the countdown, removes the old
 * rows, closes the panel and starts a routine that adds one row per frame and then calls back.
 * After the first build the menu buttons are wired, once the tutorials are completed. When a row
 * reports its last claim and every row is completed, the list is built anew.
 */
#include "panels/achievements/achievement_panel_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "extension/component_ext.h"
#include "extension/log.h"
#include "foundation/analytics/report.h"
#include "foundation/framework/run.h"
#include "foundation/network/network_connection.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/gates.h"
#include "foundation/ui/ui_ext.h"
#include "panels/achievements/achievement_element.h"
#include "panels/achievements/achievement_panel_button.h"
#include "panels/gifts/reset_cycle.h"

namespace {

namespace Log = BroventGames::Log;

constexpr float kGlideSeconds = 0.4f;

}  // namespace

AchievementPanelController::AchievementPanelController() : PausingPopUp({}) {}

void AchievementPanelController::OnStart() {
  // Hidden before the early returns, so that without a set no menu button leads to an empty panel.
  for (const auto& button : missionButtons) button->ControlButton(false);
  if (!ReadSets()) return Object().SetActive(false);
  if (!panelGO) return Log::Message("AchievementPanel deactivated (panelGO null)");

  using Self = AchievementPanelController;
  ActionManager::OnAchievementTutorialHandRequested.Add(this, &Self::OnAchievementTutorialHandRequested);
  ActionManager::CheckCurrentAchievementsClear.Set(this, &Self::CheckCurrentAchievementsClear);
  CreateDefaultAchievement(true);
}

bool AchievementPanelController::ReadSets() {
  const RemoteManager& remote = RemoteManager::Instance();
  if (!remote.AchievementPanelActive()) return false;

  remoteData = EnumUtils::ConvertTimeDependAchievementRemoteData(remote.AchievementFunnel());
  if (remoteData.empty()) {
    Log::ErrorMessage("Achievement Panel deactivated (RemoteData null or not exist!)");
    return false;
  }
  std::erase_if(remoteData,
                [](const AchievementRemoteData& set) { return set.IsAllAchievementsCompleted(); });
  if (remoteData.empty())
    Log::Message("All achievements already completed, so there is no more achievement!");
  return !remoteData.empty();
}

void AchievementPanelController::CreateDefaultAchievement(bool addCallback) {
  const auto onBuilt = [this, addCallback] {
    endTimerGO->SetActive(false);
    // Only the first build asks for this; a rebuild finds the buttons already wired.
    if (addCallback)
      Run::After(2 * engine::time::kPhysicsStep, {this, &AchievementPanelController::InitButtons});
  };
  CreateTimeDependElements(remoteData.front(), {this, onBuilt});
}

void AchievementPanelController::CreateDailyAchievement() {
  const auto onTime = [this](std::optional<DateTime> time) {
    if (!time || remoteData.empty()) return;
    const DateTime now = *time;
    const DateTime first = PrefManager::GetAchievementFirstTime();
    // With no stored first time, the cycles are counted from now.
    const auto cycle = ResetCycle::At(now, IsNever(first) ? now : first, remoteData.front().timeInterval,
                                      PrefManager::GetAchievementDayIndex());
    PrefManager::SetAchievementFirstTime(cycle.first);
    PrefManager::SetAchievementDayIndex(cycle.number);

    const auto onBuilt = [this, minutes = cycle.remainingMinutes] {
      endTimerGO->SetActive(minutes > 0);
      if (minutes > 0) remainingCoroutine = StartRoutine(RemainingTimeIE(minutes));
    };
    // The sets repeat: with 3 sets, cycle 4 shows index 1.
    CreateTimeDependElements(remoteData[cycle.number % remoteData.size()], {this, onBuilt});
  };
  AskLocalTime({this, onTime});
}

engine::Routine AchievementPanelController::RemainingTimeIE(int minutes) {
  // The countdown is given CreateDailyAchievement to call, which asks for the time anew and works
  // out the cycle from that.
  return CountDownToReset(offerEndTimeText, offerEndTimeColor, minutes,
                          {this, &AchievementPanelController::CreateDailyAchievement});
}

void AchievementPanelController::CreateTimeDependElements(const AchievementRemoteData& set,
                                                          engine::Action<> onComplete) {
  remainingCoroutine.Stop();
  // Must come before the list is cleared below: the row routine walks achievementScriptables
  // across frames, and clearing it under a running routine would leave a dead iterator.
  DestroyRows();
  ControlPanel(false, false);

  auto assets = engine::resources::LoadAll<AchievementScriptable>(ACHIEVEMENT_SCRIPTABLE_PATH);
  achievementScriptables.clear();
  for (const AchievementType type : set.achievements) {
    const auto asset = std::ranges::find(assets, type, &AchievementScriptable::achievementType);
    // A type with no asset left gets no row.
    if (asset == assets.end()) continue;
    // Init multiplies in place, so it works on a copy. On the loaded asset a gift of 100 with a
    // multiplier of 2 would be 200 after one build and could be 400 after the next.
    achievementScriptables.emplace_back(**asset).Init(RemoteManager::Instance().AchievementGiftMultiplier());
    assets.erase(asset);  // A second row of the same type would count everything twice.
  }
  rowCoroutine = StartRoutine(CreateRowsIE(std::move(onComplete)));
}

engine::Routine AchievementPanelController::CreateRowsIE(engine::Action<> onComplete) {
  co_await engine::EndOfFrame();
  for (const AchievementScriptable& achievement : achievementScriptables) {
    const auto row = elementPrefab.Instantiate(contentTR).GetComponent<AchievementElement>();
    createdElements.push_back(row);
    row->OnAchievementElementCollected.Add(this, &AchievementPanelController::CenterScroll);
    row->Init(achievement);
    co_await engine::EndOfFrame();
  }
  co_await engine::EndOfFrame();
  // Init has already moved a completed row to the end, but at that moment later rows were still to
  // come, so the move is repeated once all of them exist.
  for (const auto& row : createdElements) row->CheckIsCompleted();
  onComplete();
}

void AchievementPanelController::DestroyRows() {
  rowCoroutine.Stop();
  OnAchievementTutorialHandRequested({}, false);  // The hand may be on one of them.
  for (const auto& row : createdElements) engine::Destroy(row->Object());
  createdElements.clear();
}

void AchievementPanelController::InitButtons() {
  WhenTutorialsCompleted({this, [this] {
                            for (const auto& button : missionButtons)
                              button->Init({this, [this] { ControlPanel(true, true); }});
                          }});
}

void AchievementPanelController::CheckCurrentAchievementsClear() {
  if (std::ranges::all_of(createdElements, [](const auto& row) { return row->IsCompleted(); })) Debug();
}

void AchievementPanelController::Debug() {
  remainingCoroutine.Stop();
  // Both results are ignored; the answer only decides when the rebuild starts.
  NetworkConnection::GetInternetTime({this, [this](bool, DateTime) { CreateDefaultAchievement(false); }});
}

void AchievementPanelController::ControlPanel(bool active, bool sendEvent) {
  const auto onComplete = [this, active] {
    if (active) CenterScroll();
  };
  ActivatePanel(active, {this, onComplete});
  // The close that comes with a rebuild passes false, so it is not reported like one by the close
  // button.
  if (sendEvent) ReportEvent(active ? "achievement_panel_activated" : "achievement_panel_deactivated");
}

// Picks the first claimable row in the order of the set, not in the order on screen, where
// completed rows have moved down. With none, the scroll position stays as it is.
void AchievementPanelController::CenterScroll() {
  const auto row =
      std::ranges::find_if(createdElements, [](const auto& row) { return row->IsCollectable(); });
  if (row == createdElements.end()) return;
  UIExt::GlideTo(*scrollRect, UIExt::ScrollToCenterPosition(*scrollRect, (*row)->ElementRectTR()),
                 kGlideSeconds);
}

void AchievementPanelController::OnAchievementTutorialHandRequested(engine::Ref<engine::Transform> parent,
                                                                    bool activateHand) {
  tutorialHandTR->Object().SetActive(activateHand);
  if (activateHand) {
    BroventGames::ComponentExt::SetParentAndResetTransform(tutorialHandTR, parent);
  } else {
    // Back under the panel's own transform, so that the hand outlives the row when DestroyRows
    // removes it.
    tutorialHandTR->SetParent(Transform(), engine::Keep::Local);
  }
}
