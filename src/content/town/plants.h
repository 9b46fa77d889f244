#pragma once

#include "content/kit/model.h"
#include "content/town/theme.h"

namespace content::town {

/// Stands on the origin, at most about 4 units high, in a few dozen triangles.
Model PlantModel(Plant plant, Color foliage, Color rock);

}  // namespace content::town
