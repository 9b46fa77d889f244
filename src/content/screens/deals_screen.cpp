/*
 * Loads the free deals as assets and builds the panel that offers them, with its button in the
 * left column. RegisterDeals only stores data, and AddDeals only builds objects and templates and
 * hands them to FreeGiftPanelController. Cards therefore start with empty names and pictures, and
 * with every state mark hidden.
 */
#include "content/screens/deals_screen.h"

#include "content/catalog.h"
#include "content/kit/gift_pack.h"
#include "content/scenes/layout.h"
#include "panels/gifts/free_gift_panel_controller.h"
#include "panels/gifts/free_rw_gift_element.h"
#include "panels/gifts/free_rw_panel_button.h"

namespace content {
namespace {

// Three columns share the 860: the picture takes 25 to 207, the texts 225 to 535 and the button
// 569 to 839. Widening one means moving its neighbours.
constexpr Vec2 kCardSize{860, 166};
constexpr Place kButtonPlace{{-156, 3}, {270, 120}, anchor::kRight};

void BuildCard(SceneObject& root) {
  PlaceAt(root, {{}, kCardSize});
  auto& card = root.AddComponent<FreeRWGiftElement>();
  card.canvasGroup = root.AddComponent<engine::CanvasGroup>();
  // The whole card starts deaf to taps, its button included, until the group is made interactable.
  card.canvasGroup->interactable = false;
  card.giftBG = Picture(root, "Back", sprites::Tile());
  card.bgSprites = {sprites::ColoredTile(Color::Hex(0xFFE680)), sprites::ColoredTile(palette::kDone)};
  card.productIcon = Picture(root, "Picture", {}, {{116, 4}, {182, 140}, anchor::kLeft});
  card.giftNameText = Caption(root, "Name", "", 34, {{-50, 44}, {310, 48}});
  card.giftDescriptionText = Label(root, "Gift", "", 48, {{-50, -14}, {310, 72}});
  card.giftDescriptionText->color = palette::kYellow;
  card.giftNameText->alignment = card.giftDescriptionText->alignment = engine::TextAnchor::MiddleLeft;

  // The button is grey, until the deal's turn lays a blue face over it.
  const ButtonParts watch = BlankButton(root, "Watch", palette::kUnavailable, kButtonPlace);
  card.claimButton = watch.button;
  Picture(watch.face, "Lock", sprites::Lock(), {{0, 7}, {68, 68}});
  // Lies over the lock and fills the button's face, so switching this one object on hides the lock
  // and brings the label and the badge with it.
  SceneObject& ready = Picture(watch.face, "Ready", sprites::Button(), {}, palette::kAdvertisement).Object();
  AdvertisementFace(ready, "Free");
  AlertBadge(ready);
  ready.SetActive(false);
  card.notificationGO = ready;

  // Shares the button's centre but hangs on the card, not on the button, so it can still show when
  // the button is hidden.
  card.checkmarkGO = Picture(root, "Taken", sprites::CheckMark(),
                             {kButtonPlace.at, {110, 110}, anchor::kRight}, palette::kConfirm)
                         .Object();
  card.checkmarkGO->SetActive(false);
}

void BuildSeparator(SceneObject& root) {
  // The arrow is 40 high in a slot of 30. With the list's spacing of 5 above and below, the gap
  // between two cards comes to 40, and the arrow just fits.
  PlaceAt(root, {{}, {60, 30}});
  Picture(root, "Arrow", sprites::Arrow(), {{}, {40, 40}}, palette::kOrange)
      .Transform()
      .SetLocalEulerAngles({0, 0, -90});
}

FreeRWPanelButton& AddMenuButton(SceneObject& column) {
  const ButtonParts parts =
      MenuButton(column, "Deals", engine::Sprite::Icon("🎁"), "Deals", palette::kAdvertisement);
  auto& button = parts.object.AddComponent<FreeRWPanelButton>();
  // Found by name, so this depends on MenuButton calling its picture "Icon".
  button.animatableIconTR = parts.face.Transform().Find("Icon");
  button.warningIconTR = AlertBadge(parts.face).Transform();
  LockOverlay(parts.face);
  return button;
}

}  // namespace

void RegisterDeals() {
  for (const GiftPack& pack : platform::LoadAssetFile<std::vector<GiftPack>>("assets/deals.json")) {
    auto& deal =
        AddAsset<FreeRWGiftScriptable>(FreeGiftPanelController::GIFT_SCRIPTABLE_PATH + ("/" + pack.name));
    deal.giftName = pack.name;
    deal.giftIcon = pack.Picture();
    deal.giftDescription = pack.Describe();
    deal.giftData = pack.gifts;
  }
}

void AddDeals(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "DealsPanel", layout::kPanels);
  const PanelParts parts = Panel(layer, "Free Deals", palette::kAdvertisement, {960, 1400});
  auto& panel = layer.AddComponent<FreeGiftPanelController>();
  panel.elementPrefab = engine::Template::Rect("Deal", BuildCard);
  panel.elementSeperatorPrefab = engine::Template::Rect("Separator", BuildSeparator);
  panel.dimeBG = parts.dimmer;
  panel.panelGO = parts.card;
  panel.contentTR = ScrollList(parts.card, "Cards", {{0, -20}, {kCardSize.x + 20, 1206}}, 1, {0, 5}).content;
  panel.offerEndTimeText = CountdownPlate(parts.card);
  // The text's parent is the plate, so hiding this object takes the text away with its background.
  panel.endTimerGO = panel.offerEndTimeText->Transform().Parent()->Object();
  panel.offerEndTimeColor = palette::kYellow;
  panel.panelActivationButton = AddMenuButton(stage.leftColumn);
  // The lookup works because AddMenuButton puts its component on the very object that carries the
  // Button.
  panel.menuButton = panel.panelActivationButton->Object().GetComponent<engine::Button>();
  CloseButton(parts.card).clicked.Add(panel, [&panel] { panel.ControlPanel(false); });
}

}  // namespace content
