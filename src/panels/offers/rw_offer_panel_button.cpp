#include "panels/offers/rw_offer_panel_button.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/analytics/fb_init.h"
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
  currentActivationFieldType = OfferPanelUtils::HasActivationKey(offer) ? paid : FirstFree;
  EnumUtils::SetActive(activationFields, currentActivationFieldType, true);
}

void RWOfferPanelButton::OnButtonClicked() {
  if (currentActivationFieldType != ActivationFieldType::FirstFree) {
    return PayForOffer(currentOfferType, "rw_offer_panel_{0}_{1}", this, [this] { Grant(); });
  }
  OfferPanelUtils::SetActivationKey(currentOfferType);
  FB_Init::Instance().CustomEvent("rw_offer_ffree_" + std::string(engine::EnumName(currentOfferType)),
                                  PrefManager::GetLevel());
  Grant();
}

void RWOfferPanelButton::Grant() {
  ActionManager::OnRWOfferActivated(currentOfferType);
  OnButtonProcessCompleted();
}
