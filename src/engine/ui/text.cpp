/*
 * Draws a text from a cached layout and answers questions about its size from the same one. Layout
 * compares the current text and format with those the cache was built from, so the public fields
 * can be set directly without telling anyone. Draw takes colours afresh each time, which is why a
 * colour change needs no new layout.
 */
#include "engine/ui/text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/brush.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

Vec2 AnchorPoint(TextAnchor anchor) {
  // Relies on the enumerators' order, in rows of three from the top: MiddleRight is 5 and gives
  // (1, 0.5).
  const int index = static_cast<int>(anchor);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

}  // namespace

std::string Text::PlainText() const {
  std::string plain;
  for (const auto& character : ui::ParseRichText(text, fontSize)) plain += character.source;
  return plain;
}

Vec2 Text::PreferredSize() const { return Layout().preferredSize; }

float Text::FittedFontSize() const { return fontSize * Layout().shrink; }

void Text::Draw(ui::Brush& brush) const {
  const ui::TextLayout& laidOut = Layout();
  const auto colorOf = [this](const ui::TextStyle& style) {
    // A tag's colour replaces the text's own, but still fades with its alpha.
    return style.color ? style.color->WithAlpha(style.color->a * color.a) : color;
  };

  // All outlines first, so that none covers a neighbouring letter. They fade faster than the letters,
  // through which they would otherwise show.
  for (const auto& [code, pen, style] : laidOut.letters) {
    const float alpha = colorOf(style).a;
    // Squared: at half alpha the outline keeps a quarter of its own.
    const Color outline = outlineColor.WithAlpha(outlineColor.a * alpha * alpha * brush.Alpha());
    brush.Letter(code, pen, style, outline, ui::Brush::Layer::Outline);
  }
  for (const auto& [code, pen, style] : laidOut.letters) {
    brush.Letter(code, pen, style, colorOf(style), ui::Brush::Layer::Face);
  }
  // Icons keep their colours and take only the alpha.
  for (const auto& [sprite, area] : laidOut.icons) brush.Stretched(sprite, area, kWhite.WithAlpha(color.a));
}

void Text::OnEnable() {
  Graphic::OnEnable();
  ui::EnabledList<Text>::Add(*this);
}

void Text::OnDisable() {
  ui::EnabledList<Text>::Remove(*this);
  Graphic::OnDisable();
}

const ui::TextLayout& Text::Layout() const {
  const Rect area = Object().HasRect() ? RectTransform().LocalRect() : Rect();
  const ui::TextFormat format{area, AnchorPoint(alignment), fontSize, wrap, shrinkToFit};
  if (!layout || layout->format != format || layout->text != text) {
    // This replaces the old layout, so a reference from an earlier call must not be kept.
    layout = std::make_shared<ui::TextLayout>(text, format);
  }
  return *layout;
}

}  // namespace engine
