/*
 * Hands a building kind to the one function that lays it, passing the mason and the size on
 * untouched. The mason is the cursor from which those functions work, and its position and facing
 * decide where the building rises.
 */
#include "content/town/blueprints.h"

namespace content::town::blueprint {

// There is no default case: a value outside the enumerators falls through and lays nothing, and a
// compiler that warns about switches can point out a kind that was added to the enum without a
// case here.
void Lay(BuildingKind kind, const Mason& mason, Vec3i size) {
  switch (kind) {
    case BuildingKind::Cottage:
      return Cottage(mason, size);
    case BuildingKind::Barn:
      return Barn(mason, size);
    case BuildingKind::Shop:
      return Shop(mason, size);
    case BuildingKind::Villa:
      return Villa(mason, size);
    case BuildingKind::Church:
      return Church(mason, size);
    case BuildingKind::Factory:
      return Factory(mason, size);
    case BuildingKind::Skyscraper:
      return Skyscraper(mason, size);
    case BuildingKind::Tower:
      return Tower(mason, size);
    case BuildingKind::Windmill:
      return Windmill(mason, size);
    case BuildingKind::Lighthouse:
      return Lighthouse(mason, size);
    case BuildingKind::Silo:
      return Silo(mason, size);
    case BuildingKind::WaterTower:
      return WaterTower(mason, size);
    case BuildingKind::Igloo:
      return Igloo(mason, size);
    case BuildingKind::Rocket:
      return Rocket(mason, size);
    case BuildingKind::ClockTower:
      return ClockTower(mason, size);
    case BuildingKind::Castle:
      return Castle(mason, size);
    case BuildingKind::Pyramid:
      return Pyramid(mason, size);
    case BuildingKind::Pagoda:
      return Pagoda(mason, size);
    case BuildingKind::Gate:
      return Gate(mason, size);
    case BuildingKind::Temple:
      return Temple(mason, size);
    case BuildingKind::Palace:
      return Palace(mason, size);
    case BuildingKind::Arena:
      return Arena(mason, size);
  }
}

}  // namespace content::town::blueprint
