#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ref.h"

/// Has the player pay for an offer with a ticket or else an advertisement. Once it is paid, `grant` is called
/// with the word for that payment in analytics events, and the achievement counts it.
void PayForOffer(engine::Owner owner, std::function<void(std::string_view payment)> grant);
