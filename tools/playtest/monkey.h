#pragma once

#include "engine/core/random.h"

namespace playtest {

class Driver;

/// Taps, holds and drags at random for about that long, mostly on whatever can be pressed.
void Monkey(Driver& driver, double seconds, engine::RandomGenerator& random);

}  // namespace playtest
