#pragma once

#include "foundation/framework/singleton.h"

/// Marks the scene's player character.
class PlayerController final : public Singleton<PlayerController> {};
