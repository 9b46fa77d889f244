#pragma once

#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace ui {
struct TextLayout;
}

inline constexpr Color kOutlineColor = Color::Hex(0x2B2140);

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Outlined text with colour icons. It knows the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <b>, <i> and
/// <size=N>; anything else is shown as it stands. It is no raycast target unless it is made one.
///
/// Outside any canvas it stands in the world: it is drawn over the scene by the main camera,
/// reads left to right from either side, and its sizes are local units. Without a `RectTransform` it is
/// aligned about its position.
class Text final : public Graphic {
 public:
  std::string text;  ///< UTF-8.
  float fontSize = 44;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = false;        ///< Breaks lines between words at the rectangle's width.
  bool shrinkToFit = true;  ///< Uses a smaller size where the text would leave its rectangle.

  /// With the lip below the letters. `kClear` for neither, as dark text on a light card wants.
  Color outlineColor = kOutlineColor;

  bool facesCamera = false;  ///< In the world: drawn upright and square to the view, however it is turned.

  Text() { raycastTarget = false; }

  /// The text without its tags.
  std::string PlainText() const;

  /// The room that it takes at `fontSize`, wrapped at the rectangle's width when it wraps.
  Vec2 PreferredSize() const;

  /// `fontSize`, or less when it had to shrink.
  float FittedFontSize() const;

  void Draw(ui::Brush& brush) const override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  const ui::TextLayout& Layout() const;

  mutable std::shared_ptr<const ui::TextLayout> layout;
};

}  // namespace engine
