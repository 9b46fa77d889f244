#pragma once

#include <string>

#include "content/kit/palette.h"
#include "content/kit/sprites.h"
#include "engine/scene/object_template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class UIButtonLock;

/// The parts that every screen is built from. Lengths are canvas units, on a canvas at least 1080 by 1920.
/// Names matter: playtest scripts find buttons by them.
namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace anchor {
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

/// Where an element's centre lies, from a point of its parent, and its size. Without a size it fills the
/// parent.
struct Place {
  Vec2 at;
  Vec2 size;
  Vec2 anchor = anchor::kCenter;
};

void PlaceAt(SceneObject& element, Place place);

/// An element that shows nothing.
SceneObject& Node(SceneObject& parent, std::string name, Place place = {});

/// An image that lets the pointer through. A sprite without borders keeps its shape.
engine::Image& Picture(SceneObject& parent, std::string name, engine::Sprite sprite, Place place = {},
                       Color color = engine::kWhite);

/// An image that catches the pointer. Without a sprite it is a plain rectangle.
engine::Image& Backdrop(SceneObject& parent, std::string name, engine::Sprite sprite, Place place = {},
                        Color color = engine::kWhite);

/// White text with a dark outline, on one line.
engine::Text& Label(SceneObject& parent, std::string name, std::string text, float fontSize,
                    Place place = {});

/// Dark text that wraps, for cream cards.
engine::Text& Caption(SceneObject& parent, std::string name, std::string text, float fontSize,
                      Place place = {});

struct ButtonParts {
  SceneObject& object;  ///< Carries the button; free to be scaled and pulsed.
  engine::Button& button;
  SceneObject& face;  ///< Dips when pressed. Put whatever the button shows below it.
  engine::Image& background;
};

/// Turns an element into a button with the click sound and the haptic tap.
ButtonParts MakeButton(SceneObject& element, engine::Sprite background, Color color);

/// A chunky button with nothing on it yet.
ButtonParts BlankButton(SceneObject& parent, std::string name, Color color, Place place);

/// Its label is the `Text` named "Label" below its face.
ButtonParts TextButton(SceneObject& parent, std::string name, std::string text, Color color, Place place);

/// A round button. Its icon is the `Image` named "Icon" below its face.
ButtonParts IconButton(SceneObject& parent, std::string name, engine::Sprite icon, Color color, Place place);

/// A round button with a word below it, for the columns down the sides of the screen.
ButtonParts MenuButton(SceneObject& column, std::string name, engine::Sprite icon, std::string text,
                       Color color);

/// The red "!" on a button's upper right corner.
SceneObject& AlertBadge(SceneObject& parent);

/// The padlock and level that cover a round button's face until the button unlocks.
UIButtonLock& LockOverlay(SceneObject& face);

/// Darkens all behind it and swallows presses.
engine::Image& Dimmer(SceneObject& parent);

struct CardParts {
  SceneObject& card;
  engine::Text& title;
};

/// A cream card with a title ribbon, for panels that share a dimmer.
CardParts TitledCard(SceneObject& parent, std::string name, std::string title, Color ribbon, Place place);

struct PanelParts {
  SceneObject& dimmer;
  SceneObject& card;  ///< Named "Panel". Leave its top 110 to the ribbon and 50 around the other edges.
  engine::Text& title;
};

/// A dimmer and a cream card with a title ribbon, both inactive. Their controller belongs on `parent`.
PanelParts Panel(SceneObject& parent, std::string title, Color ribbon, Vec2 size);

/// The red cross, named "Close", on a card's upper right corner.
engine::Button& CloseButton(SceneObject& card);

/// A line of text whose parent is a dark plate on the card's bottom edge.
engine::Text& CountdownPlate(SceneObject& card);

/// The advertisement sign and a word, across the face of a button.
void AdvertisementFace(SceneObject& face, std::string text);

/// A rounded progress bar.
engine::Slider& Bar(SceneObject& parent, std::string name, Color color, Place place);

/// A masked scroll view whose `content` lays its children out in that many columns.
engine::ScrollView& ScrollList(SceneObject& parent, std::string name, Place place, int columns, Vec2 spacing);

}  // namespace content
