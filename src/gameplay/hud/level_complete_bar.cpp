/*
 * Shows how much of the level is broken and turns broken pieces into bricks. Each change in the
 * remaining count moves the slider and advances a counter of its own, which pays one brick at
 * every multiple of the remote divider. On collection levels each such brick also brings a bonus,
 * which is recorded as owed at once and settled when its animation is due to end. The handlers are
 * added before the object hides itself, so counts announced before the run are not lost.
 */
#include "gameplay/hud/level_complete_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "extension/calc_utils.h"
#include "extension/string_ext.h"
#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/run.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/level_scriptable.h"
#include "foundation/state/owed_rewards.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/pop_in.h"

namespace tween = engine::tween;
using engine::Ease;

namespace {

constexpr float kPopInSeconds = 0.4f;
constexpr float kFillSeconds = 0.2f;
constexpr float kBonusDrop = 0.5f;  // World units below the counter.
constexpr float kBonusGrowSeconds = 0.75f;
constexpr float kBonusRiseSeconds = 0.75f;

}  // namespace

void LevelCompleteBar::OnCreate() {
  remoteManager = RemoteManager::Instance();
  ActionManager::OnShatterListMaxCountChanged.Add(this, &LevelCompleteBar::OnShatterListMaxCountChanged);
  ActionManager::OnShattersCountChanged.Add(this, &LevelCompleteBar::OnShattersCountChanged);
  ActionManager::OnBrickCountChanged.Add(this, &LevelCompleteBar::ShowBrickCount);
  GameManager::Instance().GameStart.Add(this, &LevelCompleteBar::OnGameStart);

  levelTextTMP->text = std::to_string(PrefManager::GetLevel());
  // The text set in the scene is the pattern for every bonus, so it is kept before the first one
  // overwrites it.
  bonusFormat = bonusBrickCountTMP->text;
  bonusBrickCountTMP->Object().SetActive(false);
  // Shows the stored count now, since the event reports only later changes.
  ShowBrickCount();
  Object().SetActive(false);
}

void LevelCompleteBar::OnStart() { levelScriptable = BroventManager::Instance().LevelManager()->activeLevel; }

void LevelCompleteBar::OnGameStart() {
  Object().SetActive(true);
  PopIn(Object(), SizeForScreen(Object()), kPopInSeconds);
}

void LevelCompleteBar::OnShatterListMaxCountChanged(int count) {
  maxShatterCount = count;
  // The slider's range is the number of pieces, so its value can be the plain count of broken
  // ones.
  slider->SetMaxValue(static_cast<float>(count));
}

void LevelCompleteBar::OnShattersCountChanged(int remaining) {
  currentShatterCount = remaining;
  tween::Kill(slider->HashCode());
  // The event gives what remains and the bar shows what is gone: 30 left of 40 slides it to 10.
  // The slide before it was killed, so quick changes do not pull the slider two ways.
  tween::SliderValue(slider, static_cast<float>(maxShatterCount - currentShatterCount), kFillSeconds)
      .Ease(Ease::Linear)
      .RealTime()
      .Id(slider->HashCode());

  // Counts calls, not the difference in the remaining number: with a divider of 5, the 5th and the
  // 10th call earn a brick.
  ++brokedShatterCount;
  const int divider = remoteManager->BrickEarnDivider();
  // A divider of zero turns the earning off, and has to be tested before the remainder is taken.
  if (divider == 0 || brokedShatterCount % divider != 0) return;
  PrefManager::ChangeBrickCount(1);
  if (levelScriptable && levelScriptable->LevelType() == LevelType::Collection) AwardCollectionBonus();
}

void LevelCompleteBar::ShowBrickCount() {
  brickCountTMP->text = BroventGames::CalcUtils::FormatNumber(PrefManager::BrickCount(), ".");
}

void LevelCompleteBar::AwardCollectionBonus() {
  // Bonuses overlap and share one text, so each is paid by a call of its own and not by the animation.
  const int bonus = remoteManager->BrickBonusCount();
  const OwedRewards::Token owed = OwedRewards::RecordBricks(bonus);
  // The delay is the length of the whole animation, 0.75 + 0.75 = 1.5 seconds, and like it runs in
  // real time. The token names this bonus alone, so a later one does not disturb its payment.
  Run::AfterRealtime(kBonusGrowSeconds + kBonusRiseSeconds, {this, [owed] { OwedRewards::Settle(owed); }});

  engine::Transform& text = bonusBrickCountTMP->Transform();
  const engine::Vec3 counter = brickCountTMP->Transform().Position();
  // An earlier animation left running would hide the shared text in the middle of the new one.
  tween::Kill(text.HashCode());
  bonusBrickCountTMP->text = BroventGames::StringExt::FormatWith(bonusFormat, bonus);
  text.Object().SetActive(true);
  text.SetPosition(counter - engine::kUp * kBonusDrop);
  // The text first grows in place below the counter, then shrinks while it rises to the counter's
  // height.
  engine::Sequence(this)
      .Append(tween::Scale(text, 1, kBonusGrowSeconds).From(0).Ease(Ease::OutBack))
      .Append(tween::Scale(text, 0, kBonusRiseSeconds))
      .Join(tween::MoveY(text, counter.y, kBonusRiseSeconds))
      .RealTime()
      .Id(text.HashCode())
      .OnComplete(this, [this] { bonusBrickCountTMP->Object().SetActive(false); });
}
