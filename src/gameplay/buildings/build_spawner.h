#pragma once

#include "engine/scene/component.h"

/// Marks the place of a building. It has no behaviour.
class BuildSpawner final : public engine::Component {};
