/*
 * Fills the pop-up with one offer, opens it, and passes a single answer back to whoever asked.
 * `SetPanel` stores the callback; the offer button's completion answers `Success` and the refusal
 * button answers `Fail`, both through `Answer`. The offer's activation key decides whether it is
 * free and whether it can be refused, so it is settled before either button is set up. Opening and
 * closing go through the overridden `ActivatePanel`, which guards the buttons during the pop-in.
 */
#include "panels/offers/rw_offer_panel_controller.h"

#include <algorithm>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/string_ext.h"
#include "foundation/remote/offer_panel_utils.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/ui/pop_in.h"
#include "panels/offers/offer_scriptable.h"
#include "panels/offers/rw_offer_panel_button.h"

namespace tween = engine::tween;

namespace {

constexpr float kOpeningScale = 0.1f;
constexpr float kNoThanksPopSeconds = 0.15f;

// With a multiplier of 3 and a cooldown of 20, {0} becomes 3 and {1} becomes 20; without a
// multiplier both become 20. With no remote record the text is returned with its placeholders
// unfilled.
std::string Describe(const OfferScriptable& offer, const std::optional<OfferRemoteData>& data) {
  if (!data) return offer.OfferDescription();
  const int first = data->HasVisualMultiplierValue() ? data->offerMultiplierVisualValue : data->offerCooldown;
  return BroventGames::StringExt::FormatWith(offer.OfferDescription(), first, data->offerCooldown);
}

}  // namespace

// The tween library's own ease, which does not overshoot.
RWOfferPanelController::RWOfferPanelController()
    : PausingPopUp({.fromShare = kOpeningScale, .ease = engine::Ease::OutQuad}) {}

void RWOfferPanelController::OnStart() {
  availableOffers = engine::resources::LoadAll<OfferScriptable>(ConstantUtils::RW_OFFERS_SC_PATH);
  // Inactive objects are included because the panel may be hidden at this point, and a plain
  // search would then miss its button.
  offerPanelRWButton = Object().GetComponentInChildren<RWOfferPanelButton>(engine::Inactive::Include);
  offerPanelRWButton->OnButtonProcessCompleted.Add(this, &RWOfferPanelController::OnButtonProcessCompleted);
  panelNoThanksButton->clicked.Add(this, [this] { Answer(OfferActivationStatus::Fail); });
  ActionManager::ActivateRWOfferPanel.Add(this, &RWOfferPanelController::SetPanel);
  ActionManager::GameEnd.Add(this, [this](bool) { ActivatePanel(false); });
}

void RWOfferPanelController::SetPanel(OfferType requestedOffer,
                                      engine::Action<OfferActivationStatus> callback) {
  const auto found = std::ranges::find(availableOffers, requestedOffer, &OfferScriptable::offerType);
  if (found == availableOffers.end()) return;
  const OfferScriptable& offer = **found;
  const auto remoteData = RemoteManager::Instance().GetOfferRemoteData(requestedOffer);
  // An offer without a free first turn gets its key here, ahead of `SetButtonValues` and
  // `SetNoThanksButton`, which both read it. Set later, the offer would be shown as free and
  // without a way to refuse.
  if (remoteData && !remoteData->hasFirstFree) OfferPanelUtils::SetActivationKey(requestedOffer);

  panelButtonCallback = std::move(callback);
  panelOfferImage->sprite = offer.OfferIcon();
  panelOfferBackdrop->color = offer.BgColor();
  panelTitleTMP->text = offer.OfferTitle();
  panelDescriptionTMP->text = Describe(offer, remoteData);
  offerPanelRWButton->SetButtonValues(requestedOffer, offer.OfferPanelRWButtonIcon());
  SetNoThanksButton(OfferPanelUtils::HasActivationKey(requestedOffer));
  ActivatePanel(true);
}

void RWOfferPanelController::SetNoThanksButton(bool shown) {
  panelNoThanksButton->Object().SetActive(shown);
  // Killed even when the button is to be hidden, so a delayed pop from an earlier offer cannot run
  // on into this one.
  tween::Kill(panelNoThanksButton->HashCode());
  if (!shown) return;
  tween::Scale(panelNoThanksButton->Transform(), 1, kNoThanksPopSeconds)
      .From(0)
      .Delay(RemoteManager::Instance().OfferNoThanksDelay())
      .RealTime()
      .Id(panelNoThanksButton->HashCode());
}

void RWOfferPanelController::ActivatePanel(bool active, engine::Action<> onComplete) {
  if (!active) return PausingPopUp::ActivatePanel(false, std::move(onComplete));
  // Presses are blocked until the pop-in completes, and only then is the caller's own callback
  // run. Closing leaves this flag alone, since each opening sets it again.
  panelCanvasGroup->interactable = false;
  popIn.seconds = panelTweenScaleTime;
  PausingPopUp::ActivatePanel(true, {this, [this, onComplete] {
                                       panelCanvasGroup->interactable = true;
                                       onComplete();
                                     }});
}

void RWOfferPanelController::Answer(OfferActivationStatus status) {
  ActivatePanel(false);
  // The member is emptied before the call, so a callback that opens the pop-up again can store a
  // new one without it being wiped afterwards.
  std::exchange(panelButtonCallback, {})(status);
}
