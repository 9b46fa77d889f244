#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "engine/math/color.h"
#include "engine/render/gl.h"
#include "engine/ui/fonts.h"
#include "engine/ui/skyline_packer.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// The one texture of the interface. Sprites and glyphs enter it on first use, at about the size at which
/// they are shown and already grey where they are wanted so: one bilinear sample is all that a pixel costs.
/// When it is full it starts afresh.
class Atlas {
 public:
  /// Good until the next one is asked for. A transparent pixel surrounds it.
  struct Patch {
    Rect uv;
    Rect pixels;                  ///< A glyph's count from the pen.
    std::optional<Color> middle;  ///< Of a sprite that has one colour between its borders.
  };

  /// `beforeReset` must draw whatever still uses the old patches.
  explicit Atlas(std::function<void()> beforeReset);

  const Patch& SpritePatch(const Sprite& sprite, Vec2 pixelsPerUnit, bool grey);
  const Patch& GlyphPatch(const Glyph& glyph);

  /// A point whose sample is opaque white.
  Vec2 WhiteUv() const { return whiteUv; }

  void Bind() const { texture.Bind(); }

 private:
  struct Key {
    std::size_t subject = 0;  ///< A character, or the hash of a sprite's name.
    float resolution = 0;
    int variant = 0;

    bool operator==(const Key&) const = default;
  };

  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  void Reset();
  Rect Store(const Bitmap& bitmap);

  std::function<void()> beforeReset;
  gl::Texture texture;
  SkylinePacker packer;
  std::unordered_map<Key, Patch, KeyHash> sprites;
  std::unordered_map<Key, Patch, KeyHash> glyphs;
  Vec2 whiteUv;
};

}  // namespace engine::ui
