#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/bitmap.h"

namespace engine {

/// A picture for the interface: a cheap shared value that may be empty. It is painted only when it is first
/// drawn. Its name identifies the picture: sprites of one name are equal and are painted once.
class Sprite {
 public:
  /// Paints the whole sprite, ideally with that many pixels; any other number is resized to fit.
  using Painter = std::function<Bitmap(Vec2i pixels)>;

  Sprite() = default;

  /// `size` and the nine-slice `borders` are canvas units.
  Sprite(std::string name, Vec2 size, Painter painter, Padding borders = {});

  /// One character of the colour icon font, such as "🚂". It is sharp up to about 250 canvas units.
  static Sprite Icon(std::string_view character);

  /// The same sprite with another of the same size and borders over it, which the image's colour does not
  /// tint: a highlight can thus be brighter than the colour.
  Sprite WithGloss(Sprite gloss) const;

  explicit operator bool() const { return data != nullptr; }
  bool operator==(const Sprite& other) const { return Name() == other.Name(); }

  // An empty sprite has no name, size, borders or gloss.
  const std::string& Name() const;
  Vec2 Size() const;
  Padding Borders() const;
  Sprite Gloss() const;

  /// The picture with exactly that many pixels; transparent for an empty sprite.
  Bitmap Paint(Vec2i pixels) const;

 private:
  struct Data;
  std::shared_ptr<const Data> data;
};

/// A named set of sprites.
struct SpriteAtlas {
  std::string name;
  std::vector<Sprite> sprites;
};

}  // namespace engine
