#pragma once

#include "playtest/driver.h"

namespace playtest {

/// The playtest's command line: the game's options and its own.
struct PlaytestOptions {
  LaunchSetup setup;
  std::uint32_t seed = 1;
  engine::UtcTime date = Driver::kDefaultDate;

  /// The options that fill this in; it must outlive them.
  std::vector<app::Option> Declare();
};

}  // namespace playtest
