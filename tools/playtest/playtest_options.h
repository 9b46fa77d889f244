#pragma once

#include "playtest/driver.h"

namespace playtest {

/// The playtest's command line: the game's options and its own.
struct PlaytestOptions {
  LaunchSetup setup;
  std::uint32_t seed = 1;
  engine::UtcTime date = Driver::kDefaultDate;
  bool seenIntroductions =
      false;  ///< Launches a player past the daily gift, the first spin and the tutorial.

  /// Hands the launch to the driver; a `--pref` wins over what skipping the introductions stores.
  void Prepare(Driver& driver) const;

  /// The options that fill this in; it must outlive them.
  std::vector<app::Option> Declare();
};

}  // namespace playtest
