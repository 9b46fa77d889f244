#pragma once

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "platform/services.h"
#include "playtest/driver.h"
#include "support/engine_test.h"

using playtest::CanPress;
using playtest::Find;
using playtest::IsVisible;
using playtest::TextOf;
using playtest::VisibleTexts;

/// A base of its own, so that the log is still recorded while the game shuts down.
class LoggedTest : public testing::Test {
 protected:
  LogRecorder log;
};

/// The whole real game on a fresh data folder, with all of the driver's operations at hand:
///
///     setup.prefs["Level"] = 5;
///     setup.remoteKeys = {{"level_funnel", "1,2"}};
///     Launch();
///     Tap("Play");
///     Until("WinPanel", 120);
class GameTest : public LoggedTest, protected playtest::Driver {
 protected:
  explicit GameTest(std::uint32_t seed = 1) : Driver(seed) {}

  /// Starts the game, or starts it again on the same data, and steps to the game scene's first frame.
  /// `Boot` stops at the bootstrap scene's.
  void Launch() {
    Boot();
    Until([] { return engine::scenes::CurrentName() == "Main"; });
  }

  /// Launches as a player who needs no introductions, presses Play, and lets the run's controls appear.
  void StartRun() {
    SkipIntroductions();
    Launch();
    PressWhenReady("Play");
    Wait(1);
  }

  void PressWhenReady(std::string_view button, double patience = kPatience) {
    CanPressSoon(button, patience);
    Tap(button);
  }

  /// Whether the element can be pressed once it has had the moment that a finger gives it to settle.
  bool CanPressSoon(std::string_view name, double patience = kReaction) {
    for (const double end = Elapsed() + patience; !CanPress(name) && Elapsed() < end;) Frame();
    return CanPress(name);
  }

  /// The one `T` of the scene, active or not. Throws when there is none.
  template <class T>
  static T& The() {
    return *engine::FindComponent<T>(engine::Inactive::Include);
  }

  static platform::Preferences& Prefs() { return platform::Current().preferences; }
};
