/*
 * Decides how the presented offer is paid for when the pop-up is filled, and acts on that choice
 * when pressed. Free and paid routes both raise `OnRWOfferActivated` first and
 * `OnButtonProcessCompleted` last; an unpaid press raises neither, so the pop-up stays open.
 */
#include "panels/offers/rw_offer_panel_button.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/analytics/report.h"
#include "foundation/remote/offer_panel_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"
#include "panels/offers/offer_payment.h"

void RWOfferPanelButton::OnCreate() {
  panelRWButton->clicked.Add(this, &RWOfferPanelButton::OnButtonClicked);
}

void RWOfferPanelButton::SetButtonValues(OfferType offer, engine::Sprite sprite) {
  using enum ActivationFieldType;
  currentOfferType = offer;
  buttonImage->sprite = std::move(sprite);
  const ActivationFieldType paid = PrefManager::HasAdvertisementTicket() ? Ticket : RW;
  // An offer without an activation key is free, whatever tickets the player has. `SetButtonValues`
  // therefore has to run after any key has been set for the offer.
  currentActivationFieldType = OfferPanelUtils::HasActivationKey(offer) ? paid : FirstFree;
  EnumUtils::SetActive(activationFields, currentActivationFieldType, true);
}

void RWOfferPanelButton::OnButtonClicked() {
  // Copied so that the payment callback, which may run later, grants the offer that was pressed
  // even if the button has been given another.
  const OfferType offer = currentOfferType;
  if (currentActivationFieldType == ActivationFieldType::FirstFree) {
    // Setting the key uses up the free turn: the next `SetButtonValues` for this offer picks a
    // paid field.
    OfferPanelUtils::SetActivationKey(offer);
    ActionManager::OnRWOfferActivated(offer);
    ReportEvent(fmt::format("rw_offer_ffree_{0}", engine::EnumName(offer)));
    return OnButtonProcessCompleted();
  }
  PayForOffer(this, [this, offer](std::string_view payment) {
    ReportEvent(fmt::format("rw_offer_panel_{0}_{1}", engine::EnumName(offer), payment));
    ActionManager::OnRWOfferActivated(offer);
    OnButtonProcessCompleted();
  });
}
