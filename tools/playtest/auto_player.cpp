#include "playtest/auto_player.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer_events.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/upgrades/increment_button.h"
#include "playtest/driver.h"
#include "playtest/state.h"

namespace playtest {
namespace {

constexpr double kSecondsPerMove = 0.25;
constexpr double kStuckAfterSeconds = 180;

/// A button that pops up is there this long after it is due.
constexpr double kPopUpSeconds = 0.5;

/// What stands between the player and the level, the most urgent first.
constexpr std::string_view kObstacles[] = {"AdClose",  "AdSkip",   "Retry", "Claim",
                                           "Continue", "NoThanks", "Close", "TutorialWindow"};

/// Heights, in fractions of the screen, at which to look for a free spot.
constexpr float kTapHeights[] = {0.55f, 0.65f, 0.45f};

bool SellsForMoney(const engine::SceneObject& object) {
  const auto upgrade = object.GetComponent<IncrementButton>();
  return upgrade && upgrade->IsClickable() &&
         upgrade->CurrentActivationFieldType() == ActivationFieldType::Currency;
}

Failure Stuck(const std::vector<Pressable>& buttons) {
  std::vector<std::string> names;
  for (const Pressable& button : buttons) names.push_back(button.name);
  return Failure(fmt::format("Stuck in level {} for {} s. On screen: [{}]", PrefManager::GetLevel(),
                             kStuckAfterSeconds, fmt::join(names, ", ")));
}

}  // namespace

LevelReport AutoPlayer::PlayLevel() {
  PlayUntil([level = PrefManager::GetLevel()] { return PrefManager::GetLevel() != level; });
  driver.Until([] { return !engine::scenes::IsLoadPending(); });
  return report;
}

void AutoPlayer::PlayFor(double seconds) {
  PlayUntil(
      [this, end = driver.Elapsed() + seconds] { return driver.Elapsed() >= end || IsVisible("WinPanel"); });
}

void AutoPlayer::PlayUntil(const std::function<bool()>& done) {
  int progress = StandingPieces();
  double lastProgress = driver.Elapsed();
  while (!done()) {
    const double now = driver.Elapsed();
    buttons = Pressables();
    if (const int left = StandingPieces(); std::exchange(progress, left) != left) lastProgress = now;
    if (now - lastProgress > kStuckAfterSeconds) throw Stuck(buttons);
    KeepTime();

    const bool moved =
        ClearTheWay() || Press("Next") || Press("Play") || LeaveLockedRoom() || (buys && Buy());
    if (!moved && timedRun && timedRun->ExecuteGame()) TapTheTown();
    if (!done()) driver.Wait(now + kSecondsPerMove - driver.Elapsed());
  }
}

void AutoPlayer::KeepTime() {
  const double now = driver.Elapsed();
  if (!timedRun || !timedRun->IsGameStarted()) {
    timedRun = engine::FindComponent<GameManager>();
    report = {.won = PrefManager::GetLevel()};
    runStart = lastPurchase = now;
  } else if (timedRun->ExecuteGame()) {
    report.seconds = now - runStart;
    report.longestWait = std::max(report.longestWait, now - lastPurchase);
  }
}

bool AutoPlayer::ClearTheWay() {
  return AnswerOffer() ||
         std::ranges::any_of(kObstacles, [this](std::string_view name) { return Press(name); });
}

/// An offer that costs something gets a way to decline after a moment. One that gets none is free.
bool AutoPlayer::AnswerOffer() {
  if (!Button("Accept") || Button("NoThanks")) {
    offeredSince.reset();
    return false;
  }
  if (!offeredSince) offeredSince = driver.Elapsed();
  if (driver.Elapsed() - *offeredSince > RemoteManager::Instance().OfferNoThanksDelay() + kPopUpSeconds) {
    offeredSince.reset();
    Press("Accept");
  }
  return true;
}

/// The menu has no Play button while it shows a room that is locked.
bool AutoPlayer::LeaveLockedRoom() { return IsVisible("RoomLock") && Press("PreviousRoom"); }

bool AutoPlayer::Buy() {
  for (const std::string_view name : {"Merge", "AddWagon"}) {
    const auto button = Button(name);
    if (!button || !SellsForMoney(*button->object)) continue;
    lastPurchase = driver.Elapsed();
    ++report.purchases;
    return Press(name);
  }
  return false;
}

void AutoPlayer::TapTheTown() {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  for (const float height : kTapHeights) {
    const engine::Vec2 pixel = engine::Vec2(0.5f, height) * engine::Vec2(screen.width, screen.height);
    if (!engine::ui::PressTargetAt(pixel) && !engine::ui::IsSettlingAt(pixel)) return driver.Tap(pixel);
  }
}

/// The search for the town goes through all of its pieces, so it is made again only for a new level.
int AutoPlayer::StandingPieces() {
  if (!buildings) buildings = engine::FindComponent<BuildingsManager>();
  return buildings ? buildings->PiecesLeft() : 0;
}

std::optional<Pressable> AutoPlayer::Button(std::string_view name) const {
  const auto found = std::ranges::find_if(
      buttons, [name](const Pressable& button) { return button.object->Name() == name; });
  return found == buttons.end() ? std::nullopt : std::optional(*found);
}

bool AutoPlayer::Press(std::string_view name) {
  const auto button = Button(name);
  if (button) driver.Tap(button->pixel);
  return button.has_value();
}

}  // namespace playtest
