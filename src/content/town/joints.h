#pragma once

#include <vector>

#include "content/town/piece.h"
#include "engine/core/random.h"

namespace content::town {

bool IsOnGround(const Piece& piece);

/// Fills in the neighbours of a building's pieces. Only pieces that touch are joined: always one that rests on
/// another, and those on the ground; of those side by side, the share `mortar`; and beyond that the fewest
/// that make all one whole. So what stands or hangs on a piece tends to come down with it.
void Join(std::vector<Piece>& pieces, float mortar, engine::RandomGenerator& random);

}  // namespace content::town
