#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/sprite.h"
#include "foundation/framework/scriptable_base.h"
#include "foundation/state/enums.h"

/// The two images of a running offer's timer ring.
struct DropItemTimerSprite {
  OfferType offerType = OfferType::AutoTap;
  engine::Sprite fillImageBGSprite;
  engine::Sprite fillImageSprite;
};

class SpriteManager final : public ScriptableBase {
 public:
  std::vector<DropItemTimerSprite> dropItemTimerSprites;

  /// The first record of that offer, or one without sprites.
  DropItemTimerSprite GetDropItemTimerSpriteData(OfferType offerType) const {
    const auto found = std::ranges::find(dropItemTimerSprites, offerType, &DropItemTimerSprite::offerType);
    return found == dropItemTimerSprites.end() ? DropItemTimerSprite() : *found;
  }
};
