#pragma once

#include "engine/math/rect.h"
#include "engine/render/texture.h"

namespace engine {

enum class ParticleLook { Puff, Glow, Star, Ring, Square };

namespace render {

/// The white pictures of all looks side by side. Unlike other textures it is premultiplied.
Texture MakeEffectAtlas();

/// In texture coordinates.
Rect AtlasCell(ParticleLook look);

}  // namespace render
}  // namespace engine
