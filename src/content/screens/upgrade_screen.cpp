/*
 * Builds the row of four upgrade buttons on the HUD and, on a separate layer, the text for a
 * bonus. One template creates the common parts of a button and fills in the fields of its
 * component, whose type the caller picks: Speed and Income share the plain one, while Add Wagon
 * and Merge have their own. Prices and the level are created as empty texts for the components to
 * fill.
 */
#include "content/screens/upgrade_screen.h"

#include "content/scenes/layout.h"
#include "content/train/upgrades.h"
#include "gameplay/upgrades/add_wagon_increment_button.h"
#include "gameplay/upgrades/bonus_ghost_text.h"
#include "gameplay/upgrades/increment_button_scriptable.h"
#include "gameplay/upgrades/increment_buttons_manager.h"
#include "gameplay/upgrades/merge_increment_button.h"

namespace content {
namespace {

constexpr Vec2 kButtonSize{312, layout::kUpgradeRow.size.y};  ///< Narrower when all four are in the row.
constexpr float kIconHeight = 14;

/// Spans a button's face, whatever its width, at that height above the middle.
void Across(SceneObject& element, float level, float height, float inset) {
  // Anchoring to both side edges lets the element stretch with the button. The title, at level 80
  // with height 56 and inset 18, runs from 52 to 108 above the middle and is 276 wide on a face of
  // 312.
  engine::RectTransform& rect = element.RectTransform();
  rect.SetAnchors(anchor::kLeft, anchor::kRight);
  rect.SetOffsets({inset, level - height / 2}, {-inset, level + height / 2});
}

/// The round sticker on a button's corner that offers another way of paying.
SceneObject& Sticker(SceneObject& face, std::string name, engine::Sprite icon, Color color) {
  // Ticket and advertisement stickers share this spot, so if both were shown, one would cover the
  // other.
  const Place corner{{-42, 53}, {72, 72}, anchor::kBottomRight};
  SceneObject& sticker = Picture(face, std::move(name), sprites::RoundButton(), corner, color).Object();
  Picture(sticker, "Icon", std::move(icon), {{0, 3}, {52, 52}});
  return sticker;
}

// `Kind` must offer the fields set below. The upgrade's data is loaded first because the icon
// comes from it.
template <class Kind>
Kind& UpgradeButton(SceneObject& row, IncrementButtonType type, std::string title, Color color) {
  const ButtonParts parts = BlankButton(row, engine::EnumName(type), color, {{}, kButtonSize});
  Kind& button = parts.object.AddComponent<Kind>();
  button.buttonScriptable = LoadUpgrade(type);
  Across(Label(parts.face, "Title", std::move(title), 38).Object(), 80, 56, 18);
  button.iconImage =
      Picture(parts.face, "Icon", button.buttonScriptable->ButtonIcon(), {{0, kIconHeight}, {184, 92}});

  SceneObject& plate =
      Picture(parts.face, "Plate", sprites::Pill(), {}, palette::kNight.WithAlpha(0.55f)).Object();
  Across(plate, -62, 56, 20);
  // Created before the money icon and the price, so that it lies behind them.
  SceneObject& affordable = Picture(plate, "MoneyBadge", sprites::BarFill(), {}, palette::kConfirm).Object();
  Picture(plate, "Money", sprites::Money(), {{32, 0}, {54, 54}, anchor::kLeft});
  button.priceText = Label(plate, "Price", "", 40);
  Across(button.priceText->Object(), 2, 56, 50);
  button.activationFields = {
      {ActivationFieldType::Currency, affordable},
      {ActivationFieldType::Ticket,
       Sticker(parts.face, "TicketBadge", sprites::Ticket(), palette::kAdvertisement)},
      {ActivationFieldType::RW,
       Sticker(parts.face, "AdBadge", sprites::Advertisement(), palette::kAdvertisement)}};

  // Collected once the icon, plate and stickers exist, inactive ones included. An image added to
  // the face after this line would be missing from the list.
  button.buttonImages = parts.face.GetComponentsInChildren<engine::Image>(engine::Inactive::Include);
  button.monochromeMat = engine::ui::GreyMaterial();
  return button;
}

/// The level stands left of the wagon, where the tutorial's hand, which points at the wagon and reaches down
/// to the right, leaves it readable.
void AddLevelLine(AddWagonIncrementButton& button) {
  // The icon is shrunk and moved right to make room. On a button 312 wide the anchors lie at about
  // 94 for the level and 225 for the icon. The label becomes the icon's sibling, not its child.
  SceneObject& icon = button.iconImage->Object();
  PlaceAt(icon, {{0, kIconHeight - 2}, {88, 88}, {0.72f, 0.5f}});
  button.levelTextTMP = Label(icon.Transform().Parent()->Object(), "Level", "", 30,
                              {{0, kIconHeight - 2}, {132, 90}, {0.3f, 0.5f}});
  // Takes three numbers on two lines: 3, 1 and 5 would give "Lv. 3" above "1/5".
  button.levelTextPrefix = "Lv. {0}\n{1}/{2}";
}

}  // namespace

void AddUpgradeRow(Stage& stage) {
  using enum IncrementButtonType;
  SceneObject& row = Node(stage.hud, "UpgradeRow", layout::kUpgradeRow);
  auto& arrangement = row.AddComponent<engine::LayoutGroup>();
  arrangement.columns = engine::LayoutGroup::kOneRow;
  arrangement.spacing = {18, 0};
  // Keeps buttons from growing past their normal width when fewer share the row. With all four,
  // the gaps alone take 3 * 18 = 54 of its width.
  arrangement.widestCell = kButtonSize.x;
  row.AddComponent<IncrementButtonsManager>();
  AddLevelLine(UpgradeButton<AddWagonIncrementButton>(row, AddWagon, "Add Wagon", palette::kOrange));
  UpgradeButton<MergeIncrementButton>(row, Merge, "Merge", palette::kPink);
  UpgradeButton<IncrementButton>(row, Speed, "Speed", palette::kTeal);
  UpgradeButton<IncrementButton>(row, Income, "Income", palette::kRed);

  engine::Text& bonus =
      Label(Layer(stage.canvas, "Bonus", layout::kCounters), "BonusText", "", 56, {{}, {500, 80}});
  bonus.color = palette::kYellow;
  bonus.Object().AddComponent<BonusGhostText>().textPrefix = "{0}!";
}

}  // namespace content
