#pragma once

#include "engine/scene/object_template.h"
#include "foundation/state/enums.h"

/// The level map's marker for one type of level.
struct LevelMapElementContainer {
  LevelType levelType = LevelType::Standard;
  engine::Template elementPrefab;
};
