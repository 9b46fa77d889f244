#pragma once

#include "engine/scene/component.h"

// Components that only mark their objects.

class EnemySpawner final : public engine::Component {};
class TestEnemy final : public engine::Component {};
