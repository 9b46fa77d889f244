#include <gtest/gtest.h>

#include "content/town/joints.h"

namespace content::town {
namespace {

using engine::Vec3;

Piece Laid(PieceShape shape, Vec3 position, float turn = 0, Vec3 size = Vec3(1)) {
  Piece piece;
  piece.shape = shape;
  piece.position = position;
  piece.rotation = engine::Euler({0, turn, 0});
  piece.size = size;
  return piece;
}

/// Each as (face, by), in the piece's own space.
std::vector<std::pair<int, int>> CoveredOf(const Piece& piece) {
  std::vector<std::pair<int, int>> faces;
  for (const CoveredFace& covered : piece.covered) faces.emplace_back(covered.face, covered.by);
  return faces;
}

TEST(CoveredFacesTest, OnlyAWholeCubeFlatAgainstAFaceHidesIt) {
  using enum PieceShape;
  using Faces = std::vector<std::pair<int, int>>;
  std::vector<Piece> pieces{
      Laid(Block, {0, 0.5f, 0}),
      Laid(Window, {0, 1.5f, 0}),
      // Turned a quarter, so that its outside, at -z, lies against the first.
      Laid(Shingle, {1, 0.5f, 0}, 90),
      Laid(Block, {0, 2.25f, 0}, 0, Vec3(0.5f)),
      Laid(Drum, {-1, 0.5f, 0}),
      Laid(Block, {0, 0.5f, -1.02f}),
      Laid(Block, {0, 0.5f, 1}, 45),
  };
  FindCoveredFaces(pieces);
  EXPECT_EQ(CoveredOf(pieces[0]), (Faces{{1, 2}, {3, 1}}));
  EXPECT_EQ(CoveredOf(pieces[1]), (Faces{{2, 0}}));
  EXPECT_EQ(CoveredOf(pieces[2]), (Faces{{4, 0}}));
  // The small one on top hides nothing of the face below it, which hides its bottom whole.
  EXPECT_EQ(CoveredOf(pieces[3]), (Faces{{2, 1}}));
  // Not a cube, apart by a gap, turned at a slant.
  for (const int apart : {4, 5, 6}) EXPECT_TRUE(pieces[apart].covered.empty()) << apart;
}

}  // namespace
}  // namespace content::town
