#pragma once

namespace bench {

class TimedDriver;

/// The number of the level with the most pieces.
int LargestLevel();

/// Launches a seasoned player with a full train into that level's menu. A level without bosses is lent some.
void OpenBattle(TimedDriver& driver, int level);

/// Presses Play and taps through the level's first half minute, its busiest, with an air strike. The driver's
/// costs are then those of these frames.
void FightBattle(TimedDriver& driver);

}  // namespace bench
