/*
 * Builds two separate views of the stat cards: the inventory panel with its grid and menu button,
 * and the large card that is revealed on a layer of its own. AddInventory makes both, and neither
 * builder uses the other's objects. Each creates its objects first and then hands them to a
 * controller component, which holds them as fields. The grid starts empty, since its cards come
 * from the template made by BuildElement.
 */
#include "content/screens/inventory_screen.h"

#include "content/cards/card_art.h"
#include "content/kit/celebration.h"
#include "content/scenes/layout.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "panels/inventory/card_panel.h"
#include "panels/inventory/inventory_element.h"
#include "panels/inventory/inventory_panel_activation_button.h"
#include "panels/inventory/inventory_panel_controller.h"

namespace content {
namespace {

constexpr Color kTheme = palette::kTeal;

void BuildElement(SceneObject& root) {
  PlaceAt(root, {{}, {212, 280}});
  // An invisible button over the whole element: the clear colour leaves only the two pictures
  // below it to be seen, yet a tap anywhere on the card counts.
  SceneObject& face = MakeButton(root, {}, engine::kClear).face;
  // Both looks fill the same face, one over the other, so only one of them should be active at a
  // time. Art, icon and level hang on the owned one and vanish with it.
  SceneObject& owned = Picture(face, "Owned", card_art::Front()).Object();
  SceneObject& unknown = Picture(face, "Unknown", card_art::Back()).Object();

  auto& element = root.AddComponent<InventoryElement>();
  element.cardBGImage = Picture(owned, "Art", {}, {{0, 34}, {176, 176}});
  element.iconImage = Picture(owned, "Icon", {}, {{0, 34}, {116, 116}});
  element.levelTMP = Caption(owned, "Level", "", 42, {{0, -90}, {180, 60}});
  element.canvasGroup = root.AddComponent<engine::CanvasGroup>();
  element.elementFields = {owned, unknown};
}

InventoryPanelActivationButton& AddMenuButton(SceneObject& column) {
  SceneObject& button = MenuButton(column, "Inventory", card_art::Deck(), "Cards", kTheme).object;
  auto& group = button.AddComponent<engine::CanvasGroup>();
  // Transparency rather than SetActive(false) hides the button, because an inactive object would
  // give up its place in the column. Being invisible does not stop taps, so those are turned off
  // as well.
  group.alpha = 0;
  group.interactable = false;
  return button.AddComponent<InventoryPanelActivationButton>();
}

void AddInventoryPanel(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "InventoryPanel", layout::kPanels);
  const PanelParts panel = Panel(layer, "Cards", kTheme, {1000, 1180});
  SceneObject& grid = Node(panel.card, "Cards", {{0, 10}, {900, 880}});
  auto& rows = grid.AddComponent<engine::LayoutGroup>();
  // Four cards and three gaps take 4 * 212 + 3 * 14 = 890 of the 900. Three lines take 868 of the
  // 880, so a thirteenth card would run out of the grid.
  rows.columns = 4;
  rows.spacing = {14, 14};
  Caption(panel.card, "Help", "Tap a card you have found to see what it does.", 40,
          {{0, 95}, {880, 70}, anchor::kBottom});
  // The centre is 110 under the edge and half the height is 85, which leaves 25 between the card
  // and the balloon.
  const Place belowCard{{0, -110}, {860, 170}, anchor::kBottom};  // Clear of the card's lower edge.
  SceneObject& welcome =
      Picture(panel.card, "Welcome", sprites::Balloon(), belowCard, palette::kYellow).Object();
  Caption(welcome, "Text", "Cards are yours to keep.\nFind one again to level it up!", 44, {.at = {0, 4}});

  auto& inventory = layer.AddComponent<InventoryPanelController>();
  inventory.dimeBG = panel.dimmer;
  inventory.panelGO = panel.card;
  inventory.inventoryElementPrefab = engine::Template::Rect("InventoryElement", BuildElement);
  inventory.contentTR = grid.Transform();
  inventory.welcomeTextGO = welcome;
  inventory.panelActivationButton = AddMenuButton(stage.rightColumn);
  inventory.menuButton = inventory.panelActivationButton->Object().GetComponent<engine::Button>();
  CloseButton(panel.card).clicked.Add(&inventory, &InventoryPanelController::CloseButton);
  // Makes the card itself a button, so that a tap on its bare surface dismisses the balloon too.
  panel.card.AddComponent<engine::Button>().clicked.Add(&inventory,
                                                        &InventoryPanelController::CloseSpeechBalloon);
}

void AddSparkles(SceneObject& parent) {
  auto& sparkles = Node(parent, "Sparkles").AddComponent<engine::ParticleSystem>();
  sparkles.Object().SetLayer(engine::kUiLayer);
  sparkles.loop = true;
  sparkles.realTime = true;
  sparkles.worldSpace = false;
  sparkles.duration = 3;
  sparkles.rate = 16;
  // On top of the steady 16 a second, 36 stars start at once, so the reveal opens with a burst
  // instead of filling up slowly.
  sparkles.bursts = {{0, 36}};
  sparkles.radius = 300;
  sparkles.lifetime = {0.9f, 1.5f};
  sparkles.speed = {400, 900};
  sparkles.drag = 1.2f;
  sparkles.size = {50, 100};
  sparkles.spin = {-180, 180};
  sparkles.look = engine::ParticleLook::Star;
  sparkles.colors = {engine::kWhite, palette::kYellow};
  // The first two stops are equal, which keeps a star fully opaque at first and leaves the fading
  // to the end of its life.
  sparkles.colorOverLife = {engine::kWhite, engine::kWhite, engine::kWhite.WithAlpha(0)};
}

SceneObject& AddRevealEffect(SceneObject& parent) {
  SceneObject& effect = Node(parent, "RevealEffect");
  TurningRays(effect, {{}, {1600, 1600}}, palette::kYellow.WithAlpha(0.7f));
  AddSparkles(effect);
  Label(effect, "Heading", "New card!", 104, {{0, 530}, {900, 150}});

  auto& chime = effect.AddComponent<engine::AudioSource>();
  chime.clip = sounds::Chime();
  chime.playOnAwake = true;
  return effect;
}

void AddCardPanel(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "CardFlight", layout::kCardFlight);
  auto& cards = layer.AddComponent<CardPanel>();
  cards.panelBackground = Dimmer(layer).Object();
  SceneObject& panel = Node(layer, "CardPanel", {{0, 80}, {636, 840}});
  panel.AddComponent<engine::CanvasGroup>();
  cards.cardPanel = panel;
  // Added before the card's body, so that the rays and the stars are drawn behind it. The heading
  // starts at 455, above the card's top edge at 420.
  cards.particle = AddRevealEffect(panel);

  cards.cardBack = card_art::Back();
  cards.cardFront = card_art::Front();
  SceneObject& body = Picture(panel, "Card", cards.cardBack, {{}, {636, 840}}).Object();
  // Everything printed on the front hangs on this node, so one switch clears it while the back is
  // showing.
  SceneObject& face = Node(body, "Face");
  // Only the body is given as the card's rectangle. Turning it leaves the rays, the heading and
  // the Continue button still, as they are its siblings.
  cards.cardRect = body.RectTransform();
  cards.cardUI = face;
  cards.cardBgImage = Picture(face, "Art", {}, {{0, 102}, {528, 528}});
  cards.cardImage = Picture(face, "Icon", {}, {{0, 135}, {290, 290}});
  cards.nameText = Label(face, "Name", "", 68, {{0, -100}, {490, 100}});
  cards.descriptionText = Caption(face, "Description", "", 46, {{0, -265}, {520, 170}});

  const ButtonParts next =
      TextButton(panel, "Continue", "Continue", palette::kConfirm, {{0, -560}, {480, 150}});
  next.button.clicked.Add(&cards, &CardPanel::NextButton);
  cards.button = next.object;
}

}  // namespace

void AddInventory(Stage& stage) {
  AddInventoryPanel(stage);
  AddCardPanel(stage);
}

}  // namespace content
