#pragma once

#include "engine/core/time.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "support/game_test.h"

/// The real game, for the panels that pay rewards.
class RewardTest : public GameTest {
 protected:
  static constexpr double kFlight = 2;  ///< Seconds in which every flying icon arrives.

  /// Launches into the menu, where no gun earns anything.
  void StartMenu() {
    SkipIntroductions();
    Launch();
    Wait(0.5);
  }

  /// Presses a menu button and lets its panel pop in.
  void Open(std::string_view button) {
    PressWhenReady(button);
    Wait(0.8);
  }

  void AwaitFirstAdvertisement() { Wait(4.2); }
  void WatchAdvertisement() { EndAdvertisement("AdClose"); }
  void SkipAdvertisement() { EndAdvertisement("AdSkip"); }

  static bool IsPaused() { return engine::time::Scale() == 0; }

  /// How many analytics events of that name were sent.
  int Sent(const std::string& event) const {
    const std::string lines = platform::Current().files.Read("analytics.jsonl");
    int count = 0;
    for (std::size_t at = 0; (at = lines.find('"' + event + '"', at)) != std::string::npos; ++at) ++count;
    return count;
  }

 private:
  void EndAdvertisement(std::string_view button) {
    PressWhenReady(button, 40);
    Wait(0.3);
  }
};
