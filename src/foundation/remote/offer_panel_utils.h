#pragma once

#include <string_view>

#include "foundation/state/enums.h"

namespace OfferPanelUtils {

/// Whether the offer's free first use is spent.
bool HasActivationKey(OfferType offer);
void SetActivationKey(OfferType offer);

/// A prefix for analytics events: "f_free_", "rw_", "ticket_", "currency_" or nothing.
std::string_view GetActivationTypeEvent(ActivationFieldType fieldType);

}  // namespace OfferPanelUtils
