#pragma once

#include <vector>

#include "content/town/piece.h"
#include "engine/core/random.h"

namespace content::town {

bool IsOnGround(const Piece& piece);

/// Fills in the neighbours of a building's pieces. Only pieces that touch are joined: all on the ground, the
/// share `mortar` of the others, and beyond that the fewest that make one whole, for choice a piece and the
/// one below it. So what stands or hangs on a piece tends to come down with it.
void Join(std::vector<Piece>& pieces, float mortar, engine::RandomGenerator& random);

/// Fills in the faces of a building's pieces that other pieces cover. Only whole cubes that stand square
/// cover or are covered, and only where one lies flat against the other and reaches past the face's edges.
void FindCoveredFaces(std::vector<Piece>& pieces);

}  // namespace content::town
