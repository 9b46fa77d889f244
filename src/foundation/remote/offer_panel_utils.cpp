/*
 * Stores the mark of an offer's spent free use under the name of its enumerator, so renaming an
 * enumerator would lose the marks that players already have.
 */
#include "foundation/remote/offer_panel_utils.h"

#include "foundation/state/pref_manager.h"

namespace OfferPanelUtils {

bool HasActivationKey(OfferType offer) { return PrefManager::HasActivationKey(engine::EnumName(offer)); }

void SetActivationKey(OfferType offer) { PrefManager::SetActivationKey(engine::EnumName(offer)); }

// The views point at string literals and stay valid for good.
std::string_view GetActivationTypeEvent(ActivationFieldType fieldType) {
  switch (fieldType) {
    case ActivationFieldType::FirstFree:
      return "f_free_";
    case ActivationFieldType::RW:
      return "rw_";
    case ActivationFieldType::Ticket:
      return "ticket_";
    case ActivationFieldType::Currency:
      return "currency_";
    default:
      return {};
  }
}

}  // namespace OfferPanelUtils
