#pragma once

#include "engine/math/color.h"
#include "engine/ui/sprite.h"

/// The sprites that the whole interface shares. Sizes are canvas units.
namespace content::sprites {

// White and grey, to be tinted by the image's colour. These stretch to any size in nine slices.

inline constexpr float kButtonLip = 14;  ///< The darker strip below a button's face; raise its label by half.

engine::Sprite Button();      ///< Chunky and glossy, with an outline and a lip. Best from 110 high.
engine::Sprite RoundedBox();  ///< Flat, with corners of radius 32.
engine::Sprite Frame();       ///< The outline of `RoundedBox`, 8 thick.
engine::Sprite Tile();        ///< A rounded box with a darker edge and a thin lip, for rows and item cards.
engine::Sprite Well();        ///< A hollow in a card; tint it a little darker than the card.
engine::Sprite Ribbon();  ///< A title banner, 150 high. Its tails take 90 each side; its band is the top 120.
engine::Sprite Pill();    ///< Flat, with half-round ends at any height.
engine::Sprite BarTrough();  ///< Half-round ends at any height; tint it dark.
engine::Sprite BarFill();    ///< Glossy; lay it about 6 inside the trough.
engine::Sprite Shadow();     ///< A blurred box that fades over its outer 48; tint it black.

// White and grey, to be tinted. These keep their shape.

engine::Sprite RoundButton();
engine::Sprite Circle();
engine::Sprite Ring();
engine::Sprite Glow();
engine::Sprite SunRays();
engine::Sprite CheckMark();  ///< With a dark outline, like the next four.
engine::Sprite Cross();
engine::Sprite Plus();
engine::Sprite Arrow();  ///< Points right.
engine::Sprite Star();
engine::Sprite BalloonTail();  ///< 64 by 48, pointing down; let its top overlap a `Balloon` by 16.

// In their own colours.

engine::Sprite Card();     ///< The cream panel, in nine slices. Its rim takes 24, and 36 at the bottom.
engine::Sprite Balloon();  ///< A white speech balloon in nine slices, without its tail.
engine::Sprite ColoredTile(engine::Color color);
engine::Sprite Money();
engine::Sprite Gold();
engine::Sprite Gem();
engine::Sprite Ticket();
engine::Sprite Brick();
engine::Sprite Advertisement();
engine::Sprite Lock();

}  // namespace content::sprites
