#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"

/// The collection rooms' models. A room's floor is y = 0 and reaches `kHalfWidth` from the origin each way.
/// Its back wall stands at +z and its left wall at -x; the viewer looks in from the opposite corner.
namespace content::rooms {

inline constexpr float kHalfWidth = 4;
inline constexpr float kWallHeight = 4.5f;

/// The turn that puts a model's back to the left wall. Unturned, a model faces -z.
inline constexpr float kFromLeft = -90;

struct Furniture {
  std::string name;
  Model (*model)();
  Vec3 at;
  float turn = 0;  ///< Degrees about y.
};

struct RoomDesign {
  Model (*shell)();  ///< The floor, the walls and all that is built into them.

  /// In the order in which it is bought. Saves know a piece by its place in this list, so only append.
  std::vector<Furniture> furniture;
};

RoomDesign Lounge();
RoomDesign Kitchen();
RoomDesign Playroom();
RoomDesign Greenhouse();
RoomDesign MusicStudio();
RoomDesign PirateCabin();
RoomDesign WizardTower();
RoomDesign SpaceStation();

}  // namespace content::rooms
