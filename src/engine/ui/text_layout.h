#pragma once

#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

/// All that a layout depends on besides the text.
struct TextFormat {
  Rect area;    ///< A side of no length sets no limit.
  Vec2 anchor;  ///< Where the text stands in the area: (0, 0) is the lower left corner.
  float fontSize = 0;
  bool wrap = false;
  bool shrinkToFit = false;

  bool operator==(const TextFormat&) const = default;
};

/// Where each visible character of a text goes.
struct TextLayout {
  struct Letter {
    char32_t code = 0;
    Vec2 pen;  ///< On the baseline.
    TextStyle style;
  };

  struct Icon {
    Sprite sprite;
    Rect area;
  };

  std::string text;
  TextFormat format;

  std::vector<Letter> letters;
  std::vector<Icon> icons;
  Vec2 preferredSize;  ///< Before any shrinking.
  float shrink = 1;

  TextLayout(std::string text, const TextFormat& format);
};

}  // namespace engine::ui
