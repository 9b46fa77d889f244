/*
 * Drives an offer's button from events rather than from the press itself. A press leads to
 * payment, which raises `OnRWOfferActivated`; the handler for that event starts the timer, so an
 * offer activated elsewhere takes the same path. The timer's start and completion events switch
 * `isOfferActive`, which blocks further presses and hides the payment signs. The subscriptions are
 * made in `OnCreate`, before the object hides itself until `Appear`.
 */
#include "panels/offers/rw_offer_button.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/analytics/report.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/gates.h"
#include "foundation/ui/pop_in.h"
#include "panels/offers/offer_payment.h"
#include "panels/offers/offer_scriptable.h"
#include "panels/offers/offer_timer.h"

void RWOfferButton::OnCreate() {
  const OfferType offer = relatedOfferScriptable->OfferType();
  offerButtonCanvasGroup = Object().GetComponent<engine::CanvasGroup>();
  offerTimer = Object().GetComponentInChildren<OfferTimer>(engine::Inactive::Include);
  offerRemoteData = RemoteManager::Instance().GetOfferRemoteData(offer);
  ShowAsset();
  Unlock();
  ShowPaymentSign();

  Object().GetComponent<engine::Button>()->clicked.Add(this, &RWOfferButton::OnRWButtonClicked);
  ActionManager::OnRWOfferActivated.Add(this, &RWOfferButton::OnRWOfferActivated);
  ActionManager::AdvertisementTicketCountChanged.Add(this, &RWOfferButton::ShowPaymentSign);
  offerTimer->OnTimerStarted.Add(this, [this] { SetOfferActive(true); });
  // The button is made available again before the completion is announced, so listeners to that
  // event find it already idle.
  offerTimer->OnTimerCompleted.Add(this, [this, offer] {
    SetOfferActive(false);
    ActionManager::OnRWOfferCompleted(offer);
  });
  // `Appear` is reached only through this subscription, which is why the click handler can read
  // the remote record without testing for it.
  if (offerRemoteData) GameManager::Instance().GameStart.Add(this, &RWOfferButton::OnGameStart);
  Object().SetActive(false);
}

void RWOfferButton::ShowAsset() {
  buttonBG->sprite = relatedOfferScriptable->OfferRelatedButtonSprite();
  buttonIcon->sprite = relatedOfferScriptable->OfferRelatedButtonIcon();
  buttonIcon->Object().SetActive(static_cast<bool>(buttonIcon->sprite));
  buttonNameTMP->text = relatedOfferScriptable->ButtonName();
}

// Run at each game start; the button appears only when the tutorial gate lets the callback
// through.
void RWOfferButton::OnGameStart() { WhenTutorialsCompleted({this, &RWOfferButton::Appear}); }

void RWOfferButton::Appear() {
  constexpr float kPopInSeconds = 0.3f;
  Object().SetActive(true);
  PopIn(Object(), engine::Vec3(1), kPopInSeconds);
}

void RWOfferButton::OnRWButtonClicked() {
  if (isOfferActive) return ActionManager::ShowToastMessage(ConstantUtils::WAIT_FOR_ACTIVE_OFFER);
  const OfferType offer = relatedOfferScriptable->OfferType();
  PayForOffer(this, [this, offer](std::string_view payment) {
    // An offer with no cooldown has nothing to count down, so it is reported as completed straight
    // away and never as activated; the timer stays untouched.
    if (offerRemoteData->HasCooldownValue()) {
      ActionManager::OnRWOfferActivated(offer);
    } else {
      ActionManager::OnRWOfferCompleted(offer);
    }
    ReportEvent(fmt::format("rw_offer_ui_{0}_{1}", engine::EnumName(offer), payment));
  });
}

void RWOfferButton::OnRWOfferActivated(OfferType type) {
  if (type != relatedOfferScriptable->OfferType()) return;
  Unlock();
  // An offer activated without a remote record gets a countdown of 0 seconds.
  offerTimer->StartTimer(offerRemoteData ? offerRemoteData->offerCooldown : 0);
}

void RWOfferButton::SetOfferActive(bool active) {
  isOfferActive = active;
  ShowPaymentSign();
}

void RWOfferButton::ShowPaymentSign() {
  // A change in the ticket count also ends up here, even during a countdown; this test keeps the
  // signs hidden until the offer is over.
  if (isOfferActive) return EnumUtils::SetActiveElements(activationFields, false);
  EnumUtils::UpdateAdButtonStatus(activationFields);
}

void RWOfferButton::Unlock() {
  offerButtonCanvasGroup->interactable = true;
  offerButtonCanvasGroup->alpha = 1;
  offerButtonCanvasGroup->blocksRaycasts = true;
}
