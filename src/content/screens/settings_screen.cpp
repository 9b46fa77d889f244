/*
 * Paints the icons for the settings from simple shapes and builds two styles of settings with
 * them: a pop-up with a row for each setting, and a strip of icon buttons under the gear. Both
 * call MakeLooks once, share the result among their buttons and loop over the members of
 * SettingsButtonType. A click in the pop-up goes to SettingsPanelUtils::Apply, and one in the
 * strip goes to its panel. A new member of that type gets a button in both styles, but its icons
 * have to be added in MakeLooks.
 */
#include "content/screens/settings_screen.h"

#include "content/kit/painter.h"
#include "content/scenes/layout.h"
#include "content/scenes/stage.h"
#include "engine/ui/mask.h"
#include "panels/settings/brovent_toggle_button.h"
#include "panels/settings/settings_panel_buttons.h"
#include "panels/settings/settings_panel_data_scriptable.h"
#include "panels/settings/settings_panels.h"

namespace content {
namespace {

using engine::Sprite;
using Looks = std::shared_ptr<const SettingsPanelDataScriptable>;

constexpr Vec2 kIconSize{128, 128};
constexpr Vec2 kMiddle{64, 64};
constexpr Vec2 kTrackSize{190, 92};
constexpr float kHandleSize = 84;
constexpr float kOutline = 5;

Shape Gear() {
  Shape gear = Shape::Circle(kMiddle, 42);
  // Each bar runs right through the middle, as 51 + 26 / 2 and 7 + 114 / 2 are both 64. Four bars
  // at steps of 45 degrees therefore make eight teeth.
  for (const float angle : {0.f, 45.f, 90.f, 135.f})
    gear = gear | Shape::Box({51, 7, 26, 114}, 6).Turned(angle, kMiddle);
  // The hole is cut last, since the bars would fill it again.
  return gear - Shape::Circle(kMiddle, 20);
}

Shape Loudspeaker() {
  const Shape cone = Shape::Polygon({{14, 50}, {34, 50}, {60, 26}, {60, 102}, {34, 78}, {14, 78}}).Grown(4);
  const Shape waves = Shape::Ring({58, 64}, 34, 11) | Shape::Ring({58, 64}, 60, 11);
  // The waves are whole rings, cut down to a wedge that opens to the right. The cone joins after
  // the cut, or it would lose its left part.
  return cone | (waves & Shape::Pie({58, 64}, 70, -42, 42));
}

Shape Notes() {
  // The y axis points up, so the heads are at the bottom. A stem stands 13 to the right of its
  // head's middle and is 6 thick to each side, which makes it flush with the head's radius of 19.
  return Shape::Circle({34, 30}, 19) | Shape::Circle({90, 40}, 19) | Shape::Capsule({47, 30}, {47, 98}, 6) |
         Shape::Capsule({103, 40}, {103, 108}, 6) | Shape::Capsule({52, 97}, {98, 106}, 11);
}

Shape ShakingPhone() {
  // The screen is cut out with 10 left at the sides, 14 at the top and 22 at the bottom, so the
  // phone has a heavier lower edge.
  const Shape phone = Shape::Box({36, 12, 56, 104}, 12) - Shape::Box({46, 34, 36, 68}, 3);
  return phone | Shape::Capsule({17, 42}, {17, 86}, 5.5f) | Shape::Capsule({111, 42}, {111, 86}, 5.5f);
}

/// White when it is on; grey and struck through when it is off.
Sprite Symbol(const std::string& name, Shape (*shape)(), bool on) {
  // The function pointer and the flag are captured by value, so the painting does not depend on
  // this call's variables.
  return PaintedSprite("Settings/" + name + (on ? "On" : "Off"), kIconSize, [shape, on](Painter& painter) {
    painter.Outlined(shape(), on ? engine::kWhite : palette::kUnavailable, kOutline);
    // Drawn after the symbol so that the stroke lies on top of it.
    if (!on) painter.Outlined(Shape::Capsule({20, 20}, {108, 108}, 7), palette::kRed, kOutline);
  });
}

SettingsButtonSpriteData Symbols(SettingsButtonType type, Shape (*shape)()) {
  // Off comes before on, the same order as in settingsToggleStates. Keep the two lists alike.
  return {type, {Symbol(engine::EnumName(type), shape, false), Symbol(engine::EnumName(type), shape, true)}};
}

SettingsToggleStateInfo ToggleState(const std::string& name, Color color, float side) {
  const auto paintTrack = [color](Painter& painter) {
    constexpr float kRadius = kTrackSize.y / 2;
    // The radius is 46 - 5 - 1 = 40, so the outline of 5 still fits inside the picture with 1 to
    // spare.
    painter.Outlined(
        Shape::Capsule({kRadius, kRadius}, {kTrackSize.x - kRadius, kRadius}, kRadius - kOutline - 1),
        Ink::Vertical(20, color, kTrackSize.y, color.Shaded(0.72f)), kOutline);
  };
  // The handle's offset from the middle is (190 - 92) / 2 = 49, to the left for off and to the
  // right for on. That puts it on the centre of the track's round end.
  return {PaintedSprite("Settings/Track" + name, kTrackSize, paintTrack), sprites::RoundButton(),
          side * (kTrackSize.x - kTrackSize.y) / 2};
}

Looks MakeLooks() {
  using enum SettingsButtonType;
  const auto looks = std::make_shared<SettingsPanelDataScriptable>();
  looks->settingsToggleStates = {ToggleState("Off", palette::kUnavailable, -1),
                                 ToggleState("On", palette::kConfirm, 1)};
  looks->buttonIcons = {Symbols(Sound, Loudspeaker), Symbols(Music, Notes), Symbols(Vibration, ShakingPhone)};
  return looks;
}

engine::Button& GearButton(SceneObject& hud) {
  return IconButton(hud, "Settings", Symbol("Gear", Gear, true), palette::kTeal, layout::kSettingsButton)
      .button;
}

template <class Switch>
Switch& AddSwitch(SceneObject& button, SettingsButtonType type, const Looks& looks) {
  auto& added = button.AddComponent<Switch>();
  added.dataScriptable = looks;
  added.buttonType = type;
  // The button must already have a picture at "Face/Icon". IconButton makes one, and AddRow adds
  // its own before it calls this.
  added.buttonIconImage = button.Transform().Find("Face/Icon")->Object().GetComponent<engine::Image>();
  return added;
}

BroventToggleButton& AddToggle(SceneObject& row, const Looks& looks) {
  // The track and the handle have no sprites of their own here; the pictures for both states are
  // in the shared looks.
  engine::Image& track = Picture(row, "Toggle", {}, {{-130, 4}, kTrackSize, anchor::kRight});
  auto& toggle = track.Object().AddComponent<BroventToggleButton>();
  toggle.dataScriptable = looks;
  toggle.toggleBGImage = track;
  toggle.toggleHandleImage = Picture(track.Object(), "Handle", {}, {{}, Vec2(kHandleSize)});
  toggle.toggleHandleRectTR = toggle.toggleHandleImage->RectTransform();
  return toggle;
}

/// The whole row is the button.
void AddRow(SceneObject& rows, SettingsButtonType type, const Looks& looks) {
  const ButtonParts parts =
      MakeButton(Node(rows, engine::EnumName(type), {{}, {740, 160}}), sprites::Tile(), engine::kWhite);
  Picture(parts.face, "Disc", sprites::Circle(), {{92, 4}, {120, 120}, anchor::kLeft}, palette::kTeal);
  Picture(parts.face, "Icon", {}, {{92, 4}, {84, 84}, anchor::kLeft});

  auto& row = AddSwitch<StandardSettingsPanelButton>(parts.object, type, looks);
  // On a face 740 wide the disc ends at 152, the name runs from 180 to 490 and the track starts at
  // 515. A longer name has little room to grow.
  row.buttonDescriptionText = Caption(parts.face, "Name", "", 54, {{335, 6}, {310, 90}, anchor::kLeft});
  row.buttonDescriptionText->alignment = engine::TextAnchor::MiddleLeft;
  // The toggle belongs to the row's switch and gets no click handler here.
  row.buttonElementStateController = AddToggle(parts.face, looks);
  row.ButtonClickAction.Add(row, SettingsPanelUtils::Apply);
}

}  // namespace

void AddStandardSettings(SceneObject& hud, SceneObject& canvas) {
  SceneObject& layer = Layer(canvas, "SettingsPanel", layout::kPanels);
  const PanelParts parts = Panel(layer, "Settings", palette::kTeal, {860, 760});
  auto& panel = layer.AddComponent<StandardSettingsPanel>();
  panel.dimeBG = parts.dimmer;
  panel.panelGO = parts.card;

  SceneObject& rows = Node(parts.card, "Rows", {.at = {0, -30}});
  rows.AddComponent<engine::LayoutGroup>().spacing = {0, 26};
  const Looks looks = MakeLooks();
  for (const auto& member : engine::kEnumMembers<SettingsButtonType>) AddRow(rows, member.value, looks);

  // The gear goes on the HUD, outside the panel, so it is there to open the panel while the card
  // is hidden.
  panel.menuButton = GearButton(hud);
  panel.menuButton->clicked.Add(panel, [&panel] { panel.ControlPanel(true); });
  CloseButton(parts.card).clicked.Add(panel, [&panel] { panel.ControlPanel(false); });
}

void AddSmallSettings(SceneObject& hud) {
  constexpr Place kGear = layout::kSettingsButton;
  constexpr Vec2 kStripSize{132, 390};

  // Half the gear's height plus half the strip's is the distance between their middles at which
  // the strip's top edge touches the gear's bottom edge.
  const Vec2 belowGear = kGear.at - Vec2(0, (kGear.size.y + kStripSize.y) / 2);
  SceneObject& window = Node(hud, "SettingsStrip", {belowGear, kStripSize, kGear.anchor});
  window.AddComponent<engine::Mask>();
  auto& panel = window.AddComponent<SmallSettingsPanel>();
  panel.moveYAmount = kStripSize.y;
  // The strip starts 390 above the window's middle, which is its full height, so the mask hides
  // all of it. Moving it down by moveYAmount brings it exactly into the window.
  SceneObject& strip =
      Backdrop(window, "Strip", sprites::RoundedBox(), {{0, panel.moveYAmount}, kStripSize}, palette::kNight)
          .Object();
  strip.AddComponent<engine::LayoutGroup>().spacing = {0, 12};
  panel.panelGO = strip;
  panel.settingsPanelActivationButton = GearButton(hud);

  const Looks looks = MakeLooks();
  for (const auto& member : engine::kEnumMembers<SettingsButtonType>) {
    // Made without a sprite, like the icons in the rows, because the switch holds the looks with
    // the icons for both states.
    SceneObject& button =
        IconButton(strip, std::string(member.name), {}, palette::kTeal, {{}, kGear.size}).object;
    AddSwitch<SettingsPanelButtonBase>(button, member.value, looks)
        .ButtonClickAction.Add(&panel, &SmallSettingsPanel::OnPanelButtonClicked);
  }
}

}  // namespace content
