/*
 * Gives callers their own vector of an atlas's sprites, separate from the atlas.
 */
#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace BroventGames::SpriteAtlasExt {

inline std::vector<engine::Sprite> GetSprites(const engine::SpriteAtlas& atlas) { return atlas.sprites; }

}  // namespace BroventGames::SpriteAtlasExt
