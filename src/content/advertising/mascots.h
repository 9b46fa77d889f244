#pragma once

#include "engine/ui/sprite.h"

/// The stars of the house advertisements. Each is 600 by 520 and stands on its lower edge.
namespace content::mascots {

engine::Sprite Snail();
engine::Sprite Doughnut();
engine::Sprite Sheep();

}  // namespace content::mascots
