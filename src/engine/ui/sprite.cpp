/*
 * Wraps a name, a size and a painter in one constant block that copies of a sprite share. Nothing
 * is painted until Paint is called, and the accessors answer with empty values when there is no
 * block.
 */
#include "engine/ui/sprite.h"

#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"

namespace engine {

struct Sprite::Data {
  std::string name;
  Vec2 size;
  Painter painter;
  Padding borders;
  Sprite gloss;
};

Sprite::Sprite(std::string name, Vec2 size, Painter painter, Padding borders)
    : data(std::make_shared<Data>(Data{std::move(name), size, std::move(painter), borders})) {}

Sprite Sprite::Icon(std::string_view character) {
  if (character.empty()) return {};
  // Copied before TakeCharacter shortens the view. The name keeps all the bytes, though only the
  // first character is painted.
  std::string name(character);
  const char32_t code = ui::TakeCharacter(character);
  return {std::move(name), Vec2(ui::Fonts::kIconPixels),
          [code](Vec2i) { return ui::Fonts::Get().Icon(code); }};
}

// The copy keeps the name, so it compares equal to the sprite without gloss. An empty sprite stays
// empty.
Sprite Sprite::WithGloss(Sprite gloss) const {
  Sprite glossy;
  if (data)
    glossy.data =
        std::make_shared<Data>(Data{data->name, data->size, data->painter, data->borders, std::move(gloss)});
  return glossy;
}

const std::string& Sprite::Name() const {
  static const std::string kNone;
  return data ? data->name : kNone;
}

Vec2 Sprite::Size() const { return data ? data->size : Vec2(); }

Padding Sprite::Borders() const { return data ? data->borders : Padding(); }

Sprite Sprite::Gloss() const { return data ? data->gloss : Sprite(); }

Bitmap Sprite::Paint(Vec2i pixels) const {
  // The painter may return another size, so its picture is resized to the one asked for.
  return data ? data->painter(pixels).Resized(pixels) : Bitmap(pixels);
}

}  // namespace engine
