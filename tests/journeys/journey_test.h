#pragma once

#include <cstdlib>

#include "engine/core/random.h"
#include "support/game_test.h"

/// With RUBBLELINE_SOAK set, the trials of the game's safety run at full length: minutes each, not seconds.
template <class T>
T ShortOrSoak(T brief, T soak) {
  return std::getenv("RUBBLELINE_SOAK") ? soak : brief;
}

/// How far a player has come.
enum class Career { Fresh, MidTutorial, AtTheWheel, Advanced };

/// What a player owns in the running game.
struct Holdings {
  int level = 0;
  int money = 0;  // The currencies count what is still flying to its counter.
  int gems = 0;
  int tickets = 0;
  int bricks = 0;
  int trainWorth = 0;  ///< In wagons of the lowest level, so that a merge does not lessen it.
  int cardLevels = 0;
  int roomItems = 0;
  int goalsClaimed = 0;

  static Holdings Now();
  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* stream);

/// The real game, for tests that live through long stretches of it.
class JourneyTest : public GameTest {
 protected:
  explicit JourneyTest(std::uint32_t seed = 1) : GameTest(seed), random(seed) {}

  /// Leaves that player's progress in the data folder, with the game not running.
  void Become(Career career);

  /// Plays and fumbles by turns for about that long.
  void PlayCarelessly(double seconds);

  void WinALevel();

  /// Quits, and puts a copy of `source` in the place of all stored files.
  void RestoreFrom(const std::filesystem::path& source);

  static void ExpectNoDebts();

  engine::RandomGenerator random;
};
