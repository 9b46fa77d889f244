#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The row of offer buttons, each named after its offer as in "IncomeOffer", and the "OfferPopUp".
void AddOffers(Stage& stage);

}  // namespace content
