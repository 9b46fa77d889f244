#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/state/enums.h"

/// Has the player pay for an offer with a ticket or else an advertisement. Once it is paid, the analytics
/// event "rw_offer_PLACE_OFFER_PAYMENT" is sent, `grant` is called and the achievement counts it.
void PayForOffer(OfferType offer, std::string_view place, engine::Owner owner, std::function<void()> grant);
