#pragma once

#include "engine/core/enum.h"

/// What a character's animator plays. The number is the value of its parameter "AnimMode".
ENGINE_ENUM(AnimationType, (Idle, 0), (Walking, 1), (CastSpell, 3), (Die, 4), (Spawn, 5), (TakeDamage, 6),
            (Underground, 7), (Jump, 8), (Attack, 9));
