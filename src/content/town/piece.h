#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/render/mesh.h"

namespace content::town {

/// What all buildings are made of. Every shape fills a unit cube about the origin, with its outside at -z.
/// A slice is a wedge of a round building, with its edge on the axis at +z.
ENGINE_ENUM(PieceShape, (Block, 0), (Window, 1), (CornerWindow, 2), (Glazing, 3), (Door, 4), (BarnDoor, 5),
            (Clock, 6), (Battlement, 7), (Arch, 8), (Shingle, 9), (Slope, 10), (Hip, 11), (Spire, 12),
            (Awning, 13), (Slice, 14), (WindowSlice, 15), (DoorSlice, 16), (ConeSlice, 17), (DomeSlice, 18),
            (Drum, 19), (Column, 20), (Cone, 21), (Onion, 22), (Lantern, 23), (Sail, 24), (Flag, 25));

/// A face of a piece that another one covers whole, so that it cannot be seen while both stand.
struct CoveredFace {
  int face;  ///< In the piece's own space, as `engine::MeshRenderer::hiddenFaces` counts them.
  int by;    ///< The index of the piece that covers it.
};

/// One destructible part of a building.
struct Piece {
  PieceShape shape = PieceShape::Block;
  engine::Color color;
  engine::Vec3 position;  ///< Of its middle.
  engine::Quat rotation;
  engine::Vec3 size{1};
  std::vector<int> neighbours;  ///< Indices of the pieces that it is joined to.
  std::vector<CoveredFace> covered;

  /// The upright box around it.
  engine::Bounds Bounds() const {
    return engine::Bounds::Around({}, engine::Vec3(1)).Transformed(engine::Compose(position, rotation, size));
  }
};

/// Shared by all pieces of that shape; a piece's colour tints it.
engine::MeshPtr PieceMesh(PieceShape shape);

/// Whether the shape's mesh is its whole cube, with nothing on its faces but flat details up to a tenth of a
/// block in front of them.
bool FillsItsCube(PieceShape shape);

}  // namespace content::town
