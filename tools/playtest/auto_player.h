#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/state/game_manager.h"
#include "gameplay/buildings/buildings_manager.h"
#include "playtest/sight.h"

namespace playtest {

class Driver;

/// How a level went. Times are seconds between Play and the win, pop-ups included.
struct LevelReport {
  int won = 0;  ///< The level's number.
  double seconds = 0;
  int purchases = 0;       ///< Wagons and merges that were paid with money.
  double longestWait = 0;  ///< The longest time without anything to buy.
};

/// Plays as a keen player who watches no advertisement by choice: follows the tutorial, takes what is free,
/// closes what is in the way, taps, and spends money on merges and wagons. It acts only as a finger.
class AutoPlayer {
 public:
  bool buys = true;  ///< Without it the train stays as it is.

  explicit AutoPlayer(Driver& driver) : driver(driver) {}

  // Both start from wherever the game stands, and throw `Failure` when the level gets no nearer to its end.

  /// Wins, presses Next, and steps into the following level's menu.
  LevelReport PlayLevel();

  /// Stops after that long, or earlier when the win panel shows.
  void PlayFor(double seconds);

 private:
  /// Looks at the screen about four times a second, and makes one move each time.
  void PlayUntil(const std::function<bool()>& done);
  void KeepTime();

  bool ClearTheWay();
  bool AnswerOffer();
  bool LeaveLockedRoom();
  bool Buy();
  void TapTheTown();
  int StandingPieces();

  std::optional<Pressable> Button(std::string_view name) const;
  bool Press(std::string_view name);

  Driver& driver;
  std::vector<Pressable> buttons;  ///< As last seen.
  std::optional<double> offeredSince;
  engine::Ref<GameManager> timedRun;
  engine::Ref<BuildingsManager> buildings;
  LevelReport report;
  double runStart = 0;
  double lastPurchase = 0;
};

}  // namespace playtest
