/*
 * Builds the row of offer buttons on the HUD and the single pop-up where an offer is accepted or
 * refused. AddOffers adds the activator to the stage's systems, then a button for each offer asset
 * it finds, then the pop-up on a layer of its own. Names, icons and descriptions are left blank,
 * and the empty widgets are handed to the button and pop-up components. The ways to activate an
 * offer are signs laid on the same spot, each paired with its type.
 */
#include "content/screens/offers_screen.h"

#include "content/kit/celebration.h"
#include "content/scenes/layout.h"
#include "engine/animation/animator.h"
#include "engine/ui/mask.h"
#include "foundation/state/constant_utils.h"
#include "gameplay/combat/airstrike_bundle_controller.h"
#include "panels/offers/offer_activator.h"
#include "panels/offers/offer_scriptable.h"
#include "panels/offers/offer_timer.h"
#include "panels/offers/rw_offer_button.h"
#include "panels/offers/rw_offer_panel_button.h"
#include "panels/offers/rw_offer_panel_controller.h"

namespace content {
namespace {

using engine::Image;
using engine::Sprite;

constexpr Vec2 kOfferButtonSize{180, 140};
constexpr float kPopUpLift = 55;

void AddCountdown(SceneObject& face, Place place) {
  SceneObject& dial = Picture(face, "Countdown", sprites::Circle(), place, palette::kNight).Object();
  auto& timer = dial.AddComponent<OfferTimer>();
  timer.timerCanvasGroup = dial.AddComponent<engine::CanvasGroup>();
  // Hidden by its alpha and not by SetActive, so the object and the timer on it stay active.
  timer.timerCanvasGroup->alpha = 0;
  // The ring is 8 smaller than the dial, 84 in a dial of 92, which leaves a dark rim of 4 all
  // round.
  timer.timerFillImage = Picture(dial, "Ring", sprites::Ring(), {{}, place.size - 8.f}, palette::kYellow);
  timer.timerFillImage->fill = Image::Fill::Radial;
  timer.timerCounterText = Label(dial, "Seconds", "", 36, {{0, 2}, {60, 56}});
}

/// A place in the row. It leaves the row when the player owns for good what its offer lends.
SceneObject& AddSlot(SceneObject& row, OfferType offer) {
  constexpr std::pair<OfferType, ShopItemType> kReplacements[]{
      {OfferType::AutoTap, ShopItemType::AutoTap}, {OfferType::Airstrike, ShopItemType::AirStrikeBundle}};
  SceneObject& slot = Node(row, "Slot", {{}, kOfferButtonSize});
  // An offer that is not in the table gets a plain slot with no controller, so nothing here takes
  // it out of the row.
  for (const auto& [replaced, item] : kReplacements) {
    if (replaced == offer) slot.AddComponent<AirstrikeBundleController>().itemType = item;
  }
  return slot;
}

void AddOfferButton(SceneObject& row, std::shared_ptr<const OfferScriptable> offer) {
  const std::string name = std::string(engine::EnumName(offer->OfferType())) + "Offer";
  const ButtonParts parts = BlankButton(AddSlot(row, offer->OfferType()), name, offer->BgColor(), {});
  parts.object.AddComponent<engine::CanvasGroup>();

  auto& button = parts.object.AddComponent<RWOfferButton>();
  // Moved only now, because the name, the slot and the colour above are read from the offer.
  // Moving it sooner would leave them a null pointer.
  button.relatedOfferScriptable = std::move(offer);
  button.buttonBG = parts.background;
  button.buttonIcon = Picture(parts.face, "Icon", {}, {{-24, 28}, {88, 88}});
  button.buttonNameTMP = Label(parts.face, "Name", "", 30, {{0, 36}, {168, 48}, anchor::kBottom});
  // Both signs use this one corner, so they are meant to be shown one at a time.
  const Place corner{{-34, -20}, {64, 64}, anchor::kTopRight};
  SceneObject& ticketSign = Picture(parts.face, "TicketSign", sprites::RoundButton(), corner).Object();
  Picture(ticketSign, "Ticket", sprites::Ticket(), {{0, 2}, {52, 52}});
  button.activationFields = {
      {ActivationFieldType::RW, Picture(parts.face, "AdSign", sprites::Advertisement(), corner).Object()},
      {ActivationFieldType::Ticket, ticketSign},
  };
  // Centred on the same corner but 92 wide against 64, and added last, so that it covers the sign
  // beneath while it is visible.
  AddCountdown(parts.face, {corner.at, {92, 92}, corner.anchor});
}

void AddOfferRow(Stage& stage) {
  SceneObject& row = Node(stage.hud, "OfferRow", layout::kOfferRow);
  auto& group = row.AddComponent<engine::LayoutGroup>();
  group.columns = engine::LayoutGroup::kOneRow;
  group.spacing = {18, 0};
  // The assets under the path decide what is in the row. If there are none, the row stays empty.
  for (auto& offer : engine::resources::LoadAll<OfferScriptable>(ConstantUtils::RW_OFFERS_SC_PATH)) {
    AddOfferButton(row, std::move(offer));
  }
}

/// The offer's icon, floating before turning rays.
void AddShowcase(SceneObject& card, RWOfferPanelController& popUp) {
  popUp.panelOfferBackdrop =
      Picture(card, "Showcase", sprites::Tile(), {{0, -320}, {720, 370}, anchor::kTop});
  // The window leaves 15 of the backdrop free on the left and right, which shows as a frame. Its
  // mask cuts off the rays, which are 760 wide in a window of 690.
  SceneObject& window = Node(popUp.panelOfferBackdrop->Object(), "Window", {{0, 3}, {690, 340}});
  window.AddComponent<engine::Mask>();
  TurningRays(window, {{}, {760, 760}}, engine::kWhite.WithAlpha(0.5f));
  Picture(window, "Glow", sprites::Glow(), {{}, {440, 440}}, engine::kWhite.WithAlpha(0.8f));
  popUp.panelOfferImage = Picture(window, "Icon", {}, {{}, {270, 270}});

  auto& animator = window.AddComponent<engine::Animator>();
  animator.realTime = true;
  // Bob and Swing act on the same icon within one clip, so the two movements start over together.
  animator.Add("Float", 3.6f)
      .Looping()
      .Bob(popUp.panelOfferImage->Transform(), {0, 12, 0}, 2)
      .Swing(popUp.panelOfferImage->Transform(), {0, 0, 5});
}

SceneObject& PriceSign(SceneObject& face, std::string name, Sprite icon, std::string text) {
  SceneObject& sign = Node(face, std::move(name), {.at = {0, sprites::kButtonLip / 2}});
  // The icon runs from -212 to -108 and the label from -97 to 213, so the pair is centred on the
  // button as a whole, though neither part is.
  Picture(sign, "Icon", std::move(icon), {{-160, 0}, {104, 104}});
  Label(sign, "Label", std::move(text), 60, {{58, 0}, {310, 100}});
  return sign;
}

void AddAcceptButton(SceneObject& card) {
  const ButtonParts parts =
      BlankButton(card, "Accept", palette::kAdvertisement, {{0, 240}, {520, 160}, anchor::kBottom});
  // This sign brings its own green button picture, which hides the advertisement colour beneath.
  // The other two signs lie straight on that colour.
  SceneObject& freeSign = Picture(parts.face, "FreeSign", sprites::Button(), {}, palette::kConfirm).Object();
  Label(freeSign, "Label", "Free!", 68, {.at = {0, sprites::kButtonLip / 2}});

  auto& accept = parts.object.AddComponent<RWOfferPanelButton>();
  accept.panelRWButton = parts.button;
  accept.buttonImage = parts.background;
  accept.activationFields = {
      {ActivationFieldType::FirstFree, freeSign},
      {ActivationFieldType::RW, PriceSign(parts.face, "AdSign", sprites::Advertisement(), "Watch ad")},
      {ActivationFieldType::Ticket, PriceSign(parts.face, "TicketSign", sprites::Ticket(), "Use ticket")},
  };
}

void AddPopUp(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "OfferPopUp", layout::kPanels);
  const PanelParts panel = Panel(layer, "", palette::kOrange, {840, 1060});
  // Raised a little, so that the taller card keeps clear of the offer row.
  panel.card.RectTransform().SetAnchoredPosition({0, kPopUpLift});
  auto& popUp = layer.AddComponent<RWOfferPanelController>();
  popUp.dimeBG = panel.dimmer;
  // The controller sits on the layer and gets only the card here, so it stays active when the card
  // is switched off.
  popUp.panelGO = panel.card;
  popUp.panelTitleTMP = panel.title;
  popUp.panelCanvasGroup = panel.card.AddComponent<engine::CanvasGroup>();
  AddShowcase(panel.card, popUp);
  // From the card's bottom the three lowest parts are stacked closely: "No thanks" covers 37 to
  // 147, the accept button 160 to 320 and this text 325 to 495. Making one taller means moving its
  // neighbours.
  popUp.panelDescriptionTMP =
      Caption(panel.card, "Description", "", 46, {{0, 410}, {720, 170}, anchor::kBottom});
  AddAcceptButton(panel.card);
  // On the card, under the offer's own button, so that it reads as the pop-up's and not the offer row's.
  const Place underAccept{{0, 92}, {360, 110}, anchor::kBottom};
  popUp.panelNoThanksButton =
      TextButton(panel.card, "NoThanks", "No thanks", palette::kRed, underAccept).button;
}

}  // namespace

void AddOffers(Stage& stage) {
  stage.systems.AddComponent<OfferActivator>();
  AddOfferRow(stage);
  AddPopUp(stage);
}

}  // namespace content
