#pragma once

#include "engine/math/color.h"
#include "engine/ui/sprite.h"

/// The pictures of the stat cards.
namespace content::card_art {

engine::Sprite Front();  ///< Blank.
engine::Sprite Back();
engine::Sprite Deck();  ///< The icon of the inventory.

/// The square of rays behind a card's icon.
engine::Sprite Backing(engine::Color color);

}  // namespace content::card_art
