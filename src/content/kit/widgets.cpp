/*
 * Assembles interface elements out of a few small builders that call each other. `Node` creates
 * and places an element, `Backdrop` and `Label` put an image or a text on it, and `Picture` is a
 * backdrop that ignores the pointer; buttons, cards, bars and lists are stacked from these.
 * Children are added in drawing order, so a later sibling covers an earlier one. Some builders
 * derive font sizes and offsets from `place.size`, so they need an explicit size and not the empty
 * one that means "fill the parent".
 */
#include "content/kit/widgets.h"

#include <algorithm>

#include "engine/ui/mask.h"
#include "foundation/framework/audio_manager.h"
#include "foundation/framework/object_size_setter.h"
#include "panels/uikit/press_feedback.h"
#include "panels/uikit/ui_button_lock.h"

namespace content {
namespace {

using engine::Image;
using engine::Sprite;

constexpr float kTabletPanelScale = 0.95f;
constexpr Vec2 kMenuButtonSize{140, 140};
constexpr Vec2 kCloseButtonSize{116, 116};
constexpr float kBarInset = 6;

}  // namespace

// The position is set last and in both cases, so an element that fills its parent can still be
// shifted: the mark of `AlertBadge` fills the badge but sits 3 higher.
void PlaceAt(SceneObject& element, Place place) {
  engine::RectTransform& rect = element.RectTransform();
  if (place.size == Vec2()) {
    rect.Stretch();
  } else {
    // With both anchors on one point the parent's size plays no part, and the size delta is the
    // element's own size.
    rect.SetAnchors(place.anchor, place.anchor);
    rect.SetSizeDelta(place.size);
  }
  rect.SetAnchoredPosition(place.at);
}

SceneObject& Node(SceneObject& parent, std::string name, Place place) {
  SceneObject& element = SceneObject::CreateRect(std::move(name), parent.Transform());
  PlaceAt(element, place);
  return element;
}

// Ignoring the pointer matters wherever a picture lies on a button: the press has to reach the
// clear image on the button's own element.
Image& Picture(SceneObject& parent, std::string name, Sprite sprite, Place place, Color color) {
  Image& image = Backdrop(parent, std::move(name), std::move(sprite), place, color);
  image.raycastTarget = false;
  image.preserveAspect = true;
  return image;
}

Image& Backdrop(SceneObject& parent, std::string name, Sprite sprite, Place place, Color color) {
  Image& image = Node(parent, std::move(name), place).AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

engine::Text& Label(SceneObject& parent, std::string name, std::string text, float fontSize, Place place) {
  auto& label = Node(parent, std::move(name), place).AddComponent<engine::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  return label;
}

engine::Text& Caption(SceneObject& parent, std::string name, std::string text, float fontSize, Place place) {
  engine::Text& caption = Label(parent, std::move(name), std::move(text), fontSize, place);
  caption.color = palette::kInk;
  caption.outlineColor = engine::kClear;
  caption.wrap = true;
  return caption;
}

ButtonParts MakeButton(SceneObject& element, Sprite background, Color color) {
  // The target does not dip with the face, so that a press at its rim still ends on it.
  element.AddComponent<Image>().color = engine::kClear;
  Image& face = Picture(element, "Face", std::move(background), {}, color);
  // Scaling happens about the pivot, here 30% of the way up, so the face shrinks towards its lower
  // part.
  face.RectTransform().SetPivot({0.5f, 0.3f});
  auto& button = element.AddComponent<engine::Button>();
  button.face = face.Transform();
  // After the button, so that a pause which the click brings about does not cut its sound short.
  element.AddComponent<SoundFeedback>().audioManager =
      engine::resources::Load<AudioManager>("ScriptableManagers/AudioManager").get();
  element.AddComponent<PointerDownVibration>();
  return {element, button, face.Object(), face};
}

ButtonParts BlankButton(SceneObject& parent, std::string name, Color color, Place place) {
  return MakeButton(Node(parent, std::move(name), place), sprites::Button(), color);
}

// The font follows the height: a button 110 high gets a size of 46.2.
ButtonParts TextButton(SceneObject& parent, std::string name, std::string text, Color color, Place place) {
  const ButtonParts parts = BlankButton(parent, std::move(name), color, place);
  // Insetting only the bottom by the lip moves the text's centre up by half of it, 7, to the
  // middle of the visible face.
  Label(parts.face, "Label", std::move(text), place.size.y * 0.42f)
      .RectTransform()
      .Stretch({.left = 24, .right = 24, .bottom = sprites::kButtonLip});
  return parts;
}

ButtonParts IconButton(SceneObject& parent, std::string name, Sprite icon, Color color, Place place) {
  const ButtonParts parts = MakeButton(Node(parent, std::move(name), place), sprites::RoundButton(), color);
  Picture(parts.face, "Icon", std::move(icon), {{0, place.size.y * 0.04f}, place.size * 0.6f});
  return parts;
}

ButtonParts MenuButton(SceneObject& column, std::string name, Sprite icon, std::string text, Color color) {
  const ButtonParts parts =
      IconButton(column, std::move(name), std::move(icon), color, {{}, kMenuButtonSize});
  // Centred 6 above the face's bottom edge and 48 high, the word hangs 18 below the button; at 170
  // wide it also stands out 15 on each side. `LockOverlay` looks it up by the name "Label".
  Label(parts.face, "Label", std::move(text), 32, {{0, 6}, {170, 48}, anchor::kBottom});
  return parts;
}

SceneObject& AlertBadge(SceneObject& parent) {
  // The centre lies 18 inside the corner and the radius is 28, so the badge reaches 10 past the
  // button on both sides.
  const Place corner{{-18, -18}, {56, 56}, anchor::kTopRight};
  SceneObject& badge = Picture(parent, "Alert", sprites::RoundButton(), corner, palette::kRed).Object();
  Label(badge, "Mark", "!", 36, {.at = {0, 3}});
  return badge;
}

// The overlay starts as the last child, above everything on the face. If there is a word, the
// overlay takes its place among the siblings, which puts the word on top again; without one it
// stays last.
UIButtonLock& LockOverlay(SceneObject& face) {
  SceneObject& overlay =
      Picture(face, "Lock", sprites::Circle(), {}, palette::kNight.WithAlpha(0.72f)).Object();
  // A menu button's word hangs over the rim, and stays readable.
  if (const auto word = face.Transform().Find("Label"))
    overlay.Transform().SetSiblingIndex(word->SiblingIndex());
  Picture(overlay, "Padlock", sprites::Lock(), {{0, 26}, {62, 62}});
  auto& lock = overlay.AddComponent<UIButtonLock>();
  lock.unlockLevelTMP = Label(overlay, "UnlockLevel", "", 30, {{0, -22}, {126, 44}});
  return lock;
}

Image& Dimmer(SceneObject& parent) { return Backdrop(parent, "Dimmer", {}, {}, palette::kDimmer); }

CardParts TitledCard(SceneObject& parent, std::string name, std::string title, Color ribbon, Place place) {
  SceneObject& card = Backdrop(parent, std::move(name), sprites::Card(), place).Object();
  // Leaves at least 80 of the card free on each side: a card 800 wide gets a ribbon of 640, and
  // from 920 on it stays at 760.
  const float ribbonWidth = std::min(760.f, place.size.x - 160);
  const Place ribbonPlace{{0, -16}, {ribbonWidth, 150}, anchor::kTop};
  SceneObject& banner = Picture(card, "Ribbon", sprites::Ribbon(), ribbonPlace, ribbon).Object();
  // The title is 200 narrower than the ribbon to stay clear of the two tails of 90, and is raised
  // because the band is the upper part of the sprite.
  return {card, Label(banner, "Title", std::move(title), 62, {{0, 18}, {ribbonWidth - 200, 100}})};
}

PanelParts Panel(SceneObject& parent, std::string title, Color ribbon, Vec2 size) {
  // Created before the card, so that the card is drawn over it.
  SceneObject& dimmer = Dimmer(parent).Object();
  const auto [card, label] = TitledCard(parent, "Panel", std::move(title), ribbon, {{0, 20}, size});
  // The panel's controller applies this, before it takes the scale to which the card pops in.
  auto& sizes = card.AddComponent<ObjectSizeSetter>();
  sizes.setOnStart = sizes.setPosition = false;
  sizes.iPadScale = engine::Vec3(kTabletPanelScale);
  dimmer.SetActive(false);
  card.SetActive(false);
  return {dimmer, card, label};
}

engine::Button& CloseButton(SceneObject& card) {
  const Place corner{{-30, -30}, kCloseButtonSize, anchor::kTopRight};
  return IconButton(card, "Close", sprites::Cross(), palette::kRed, corner).button;
}

engine::Text& CountdownPlate(SceneObject& card) {
  // The plate straddles the card's edge, from 42 below it to 50 above.
  const Place edge{{0, 4}, {600, 92}, anchor::kBottom};
  return Label(Picture(card, "Countdown", sprites::Pill(), edge, palette::kNight).Object(), "Time", "", 44,
               {{0, 2}, {540, 70}});
}

// Reads the face's size once, so the face must already have its final size. At a height of 200 the
// sign is 120 square and centred 112 to the left, and the word gets a box of 230 by 140 centred 72
// to the right.
void AdvertisementFace(SceneObject& face, std::string text) {
  const float height = face.RectTransform().Size().y;
  const float lift = sprites::kButtonLip / 2;
  Picture(face, "AdSign", sprites::Advertisement(), {{-0.56f * height, lift}, Vec2(0.6f * height)});
  Label(face, "Label", std::move(text), 0.42f * height, {{0.36f * height, lift}, Vec2(1.15f, 0.7f) * height});
}

engine::Slider& Bar(SceneObject& parent, std::string name, Color color, Place place) {
  SceneObject& trough =
      Picture(parent, std::move(name), sprites::BarTrough(), place, palette::kNight).Object();
  Image& fill = Picture(trough, "Fill", sprites::BarFill(), {}, color);
  // Replaces the plain fill of the parent with an inset one: a trough 60 high holds a fill 48
  // high.
  fill.RectTransform().Stretch({kBarInset, kBarInset, kBarInset, kBarInset});
  fill.fill = Image::Fill::Horizontal;
  auto& slider = trough.AddComponent<engine::Slider>();
  slider.fill = fill;
  return slider;
}

engine::ScrollView& ScrollList(SceneObject& parent, std::string name, Place place, int columns,
                               Vec2 spacing) {
  // Clear but still a target for the pointer, so a drag that starts in a gap between the children
  // is caught too.
  SceneObject& view = Backdrop(parent, std::move(name), {}, place, engine::kClear).Object();
  view.AddComponent<engine::Mask>();

  engine::RectTransform& content = Node(view, "Content").RectTransform();
  // Anchored to both top corners, the content keeps to the view's width; with the pivot at the
  // top, it grows downward as `fitHeight` adapts it to its rows, and the first row stays in place.
  content.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  content.SetPivot(anchor::kTop);
  auto& layout = content.Object().AddComponent<engine::LayoutGroup>();
  layout.columns = columns;
  layout.spacing = spacing;
  layout.padding = {.top = spacing.y, .bottom = spacing.y};
  layout.fitHeight = true;

  auto& scroll = view.AddComponent<engine::ScrollView>();
  scroll.content = content;
  return scroll;
}

}  // namespace content
