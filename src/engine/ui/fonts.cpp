/*
 * Reads a text face and an icon face through FreeType and turns their glyphs into premultiplied
 * bitmaps with the bottom row first. A letter's outline is thickened, slanted if italic and
 * rendered, and its outline look is then widened pixel by pixel. Icons are copied from colour
 * bitmaps into a fixed square. Each face has one glyph slot that the next load overwrites, so
 * pixels are copied out before a method returns.
 */
#include "engine/ui/fonts.h"

#include <algorithm>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::ui {
namespace {

// FreeType measures sizes and outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;
constexpr FT_Fixed kFixedOne = 0x10000;
// Moves each point right by a fifth of its height: 10 pixels above the baseline means 2 to the
// right.
constexpr FT_Matrix kSlant{kFixedOne, kFixedOne / 5, 0, kFixedOne};
constexpr float kLetterSpacing = 0.005f;

/// How much thicker than the font's own the strokes are.
float Weight(bool bold) { return bold ? 0.065f : 0.036f; }

FT_Face OpenFace(FT_Library library, const char* file) {
  const auto path = resources::InstalledFile(file);
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    throw LaunchError("The font " + path.string() + " cannot be read; build the game again.");
  }
  return face;
}

/// FreeType's rows run from the top down.
const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int y) {
  return bitmap.buffer + (static_cast<int>(bitmap.rows) - 1 - y) * bitmap.pitch;
}

/// Every covered pixel stamps a capsule of that radius, which reaches `drop` further down.
Fonts::GlyphBitmap Widened(const Fonts::GlyphBitmap& letter, float radius, float drop) {
  const int reach = static_cast<int>(std::ceil(radius));
  const Vec2i below(reach, reach + static_cast<int>(std::ceil(drop)));
  const Vec2i stampSize = below + reach + 1;
  std::vector<int> stamp;
  for (int y = -below.y; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      const float distance = glm::length(Vec2(x, y - std::clamp<float>(y, -drop, 0)));
      // Positive inside the capsule, zero on its rim and negative beyond, which gives a soft edge:
      // half a pixel outside, -127 plus a coverage of 255 leaves 128.
      stamp.push_back(static_cast<int>((radius - distance) * 255));
    }
  }

  const Bitmap& source = letter.bitmap;
  Bitmap wide(source.size + stampSize - 1);
  std::vector<int> levels(wide.pixels.size());
  // The outermost pixels are the empty margin, so they can be skipped, and each neighbour read
  // below exists.
  for (int y = 1; y < source.size.y - 1; ++y) {
    for (int x = 1; x < source.size.x - 1; ++x) {
      const int coverage = source.At(x, y).a;
      if (coverage == 0) continue;
      // The stamps along a stroke's edges cover those of its inside.
      if (std::min({source.At(x - 1, y).a, source.At(x + 1, y).a, source.At(x, y - 1).a,
                    source.At(x, y + 1).a}) == 255) {
        levels[(y + below.y) * wide.size.x + x + below.x] = 255;
        continue;
      }
      for (int row = 0; row < stampSize.y; ++row) {
        int* target = &levels[(y + row) * wide.size.x + x];
        for (int i = 0; i < stampSize.x; ++i) {
          target[i] = std::max(target[i], stamp[row * stampSize.x + i] + coverage);
        }
      }
    }
  }
  std::ranges::transform(levels, wide.pixels.begin(), [](int level) { return Pixel(std::min(level, 255)); });
  // The bitmap grew by `below` to the left and downwards, so its corner moves by as much and the
  // shape stays behind its letter.
  return {std::move(wide), letter.corner - below};
}

}  // namespace

struct Fonts::Faces {
  FT_Library library = nullptr;
  FT_Face text = nullptr;
  FT_Face icons = nullptr;

  // This also closes the library's faces.
  ~Faces() { FT_Done_FreeType(library); }
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
  FT_Init_FreeType(&faces->library);
  faces->text = OpenFace(faces->library, "fonts/text.ttf");
  faces->icons = OpenFace(faces->library, "fonts/icons.ttf");
  FT_Select_Size(faces->icons, 0);
}

// Defined here because `unique_ptr` needs the complete `Faces` to delete it.
Fonts::~Fonts() = default;

bool Fonts::HasLetter(char32_t code) const { return FT_Get_Char_Index(faces->text, code) != 0; }

bool Fonts::HasIcon(char32_t code) const { return FT_Get_Char_Index(faces->icons, code) != 0; }

float Fonts::Advance(char32_t code, bool bold) const {
  FT_Fixed advance = 0;
  FT_Get_Advance(faces->text, FT_Get_Char_Index(faces->text, code), FT_LOAD_NO_SCALE, &advance);
  // Unscaled advances are in font units. 1000 of 2000 units, not bold, give 0.5 + 0.036 + 0.005 =
  // 0.541; the weight makes room for the thickened strokes.
  return static_cast<float>(advance) / faces->text->units_per_EM + Weight(bold) + kLetterSpacing;
}

Fonts::GlyphBitmap Fonts::Rasterise(const Glyph& glyph) {
  const FT_GlyphSlot slot = faces->text->glyph;
  FT_Set_Char_Size(faces->text, 0, std::lround(glyph.pixelSize * kSubpixels), 0, 0);
  if (FT_Load_Char(faces->text, glyph.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
    return {Bitmap({1, 1})};
  FT_Outline_Embolden(&slot->outline, std::lround(Weight(glyph.bold) * glyph.pixelSize * kSubpixels));
  if (glyph.italic) FT_Outline_Transform(&slot->outline, &kSlant);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {Bitmap({1, 1})};

  const Vec2i size(slot->bitmap.width, slot->bitmap.rows);
  // `bitmap_top` is the height of the top edge, so a top of 10 with 12 rows puts the bottom at -2,
  // and the margin makes it -3.
  GlyphBitmap letter{Bitmap(size + 2), Vec2i(slot->bitmap_left, slot->bitmap_top - size.y) - 1};
  for (int y = 0; y < size.y; ++y) {
    const unsigned char* row = RowFromBottom(slot->bitmap, y);
    // Coverage goes into all four channels, which is white, premultiplied.
    for (int x = 0; x < size.x; ++x) letter.bitmap.At(x + 1, y + 1) = Pixel(row[x]);
  }
  if (!glyph.outline) return letter;
  return Widened(letter, kOutlineWidth * glyph.pixelSize, kLipDepth * glyph.pixelSize);
}

Bitmap Fonts::Icon(char32_t code) {
  Bitmap icon{Vec2i(kIconPixels)};
  const FT_Bitmap& source = faces->icons->glyph->bitmap;
  // The reference to the slot's bitmap sees the new icon once the load succeeds. Without the first
  // check, a missing code would load the font's substitute glyph.
  if (!HasIcon(code) || FT_Load_Char(faces->icons, code, FT_LOAD_COLOR) != 0 ||
      source.pixel_mode != FT_PIXEL_MODE_BGRA) {
    return icon;
  }
  const Vec2i size = glm::min(Vec2i(source.width, source.rows), icon.size);
  // Centres a smaller icon: 128 pixels in 136 leave 4 on each side. A larger one is cut off at the
  // top and right.
  const Vec2i margin = (icon.size - size) / 2;
  for (int y = 0; y < size.y; ++y) {
    const unsigned char* bgra = RowFromBottom(source, y);
    for (int x = 0; x < size.x; ++x, bgra += 4) {
      // FreeType's colour bitmaps are premultiplied too, so only the channel order changes.
      icon.At(margin.x + x, margin.y + y) = {bgra[2], bgra[1], bgra[0], bgra[3]};
    }
  }
  return icon;
}

}  // namespace engine::ui
