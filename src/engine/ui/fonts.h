#pragma once

#include <memory>

#include "engine/core/global.h"
#include "engine/ui/bitmap.h"

namespace engine::ui {

/// One look of one character of the text font.
struct Glyph {
  char32_t code = 0;
  float pixelSize = 0;
  bool bold = false;
  bool italic = false;
  bool outline = false;  ///< The wider shape, with its lip, that lies behind the letter.
};

/// The text font and the colour icon font. Measures are fractions of the font size.
class Fonts {
 public:
  static constexpr int kIconPixels = 136;
  static constexpr float kCapHeight = 0.76f;
  static constexpr float kOutlineWidth = 0.08f;
  static constexpr float kLipDepth = 0.06f;

  struct GlyphBitmap {
    Bitmap bitmap;  ///< White, with a transparent margin.
    Vec2i corner;   ///< Of its lower left pixel, from the pen.
  };

  static Fonts& Get() { return Global<Fonts>(); }

  /// Throws `LaunchError` when a font cannot be read.
  Fonts();
  ~Fonts();

  bool HasLetter(char32_t code) const;
  bool HasIcon(char32_t code) const;

  /// How far a letter moves the pen.
  float Advance(char32_t code, bool bold) const;

  GlyphBitmap Rasterise(const Glyph& glyph);

  /// `kIconPixels` square; transparent when the font has no such icon.
  Bitmap Icon(char32_t code);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces;
};

}  // namespace engine::ui
