#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/auto_player.h"

namespace playtest {

class Driver;

/// Carries out a playtest's commands, one a line. Words are parted by blanks; double quotes keep a name with
/// blanks together, and a word that begins with '#' begins a comment.
class Script {
 public:
  /// The game must be running. `seed` is the monkey's.
  Script(Driver& driver, std::ostream& output, std::uint32_t seed)
      : driver(driver), output(output), random(seed) {}

  /// Stops at the first command that fails, with a `Failure` that names its line.
  void Run(std::istream& lines);

  /// One aligned line for each command.
  static std::string DescribeCommands();

 private:
  struct Command;
  static const std::vector<Command>& Commands();

  void RunLine(const std::string& line);

  Driver& driver;
  std::ostream& output;
  engine::RandomGenerator random;
  AutoPlayer player{driver};
};

}  // namespace playtest
