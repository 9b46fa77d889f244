#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "foundation/state/enums.h"

/// Has the player pay for an offer with a ticket or else an advertisement. Once it is paid, the analytics
/// event is sent, with the offer as {0} and the payment as {1}; `grant` is called; the achievement counts it.
void PayForOffer(OfferType offer, const char* eventFormat, engine::Owner owner, std::function<void()> grant);
