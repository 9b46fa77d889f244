/*
 * Lays a text out once, in the constructor, as letters and icons with positions. Measure gives the
 * parsed characters their advances, BreakLines cuts them into lines, and Place sets each line down
 * from the top. Measurements stay at full size and are multiplied by the shrink factor where they
 * are used, so shrinking needs no new measuring. Lines are spans of the cells, which must
 * therefore stay in place until the last line is placed.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/ui/fonts.h"

namespace engine::ui {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kIconSize = 1.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// Rounding must not shrink or wrap a text whose rectangle was sized to it.
constexpr float kSlack = 1.001f;

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kNarrowNoBreakSpace = 0x202F;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kShowAsIcon = 0xFE0F;

struct Cell {
  enum class Kind { Letter, Icon, Space, FixedSpace, NewLine };

  Kind kind;
  StyledCharacter character;
  float advance;
};

struct Line {
  std::span<const Cell> cells;
  float width = 0;  ///< With the outline at both ends.
  float fontSize = 0;
};

std::vector<Cell> Measure(std::span<const StyledCharacter> characters) {
  const Fonts& fonts = Fonts::Get();
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const auto& [code, source, style] = characters[i];
    // The selector follows the character that it applies to, so this looks one ahead.
    const bool wantsIcon = i + 1 < characters.size() && characters[i + 1].code == kShowAsIcon;
    const auto add = [&, size = style.size](Cell::Kind kind, float advance) {
      cells.push_back({kind, characters[i], advance * size});
    };
    if (code == '\n') {
      add(Cell::Kind::NewLine, 0);
    } else if (code == ' ' || code == '\t') {
      add(Cell::Kind::Space, fonts.Advance(' ', style.bold));
    } else if (code == kNoBreakSpace || code == kNarrowNoBreakSpace) {
      // As wide as a space, but BreakLines does not break at this kind.
      add(Cell::Kind::FixedSpace, fonts.Advance(' ', style.bold));
    } else if (code < ' ' || code == kShowAsIcon || code == kJoiner) {
      // These get no cell and so take no room.
      continue;
    } else if ((wantsIcon || !fonts.HasLetter(code)) && fonts.HasIcon(code)) {
      add(Cell::Kind::Icon, kIconSize);
    } else {
      add(Cell::Kind::Letter, fonts.Advance(code, style.bold));
    }
  }
  return cells;
}

Line MakeLine(std::span<const Cell> cells, float emptyFontSize) {
  // A blank line has no cell to take a size from, and would have no height without this one.
  Line line{cells, 0, cells.empty() ? emptyFontSize : 0};
  for (const Cell& cell : cells) {
    line.width += cell.advance;
    line.fontSize = std::max(line.fontSize, cell.character.style.size);
  }
  line.width += 2 * Fonts::kOutlineWidth * line.fontSize;
  return line;
}

/// A word that is wider than `width` gets a line of its own.
std::vector<Line> BreakLines(std::span<const Cell> cells, float width, float fontSize) {
  std::vector<Line> lines;
  std::size_t start = 0;
  std::size_t lastSpace = 0;
  const auto lineUpTo = [&](std::size_t end) {
    return MakeLine(cells.subspan(start, end - start), fontSize);
  };
  const auto breakAt = [&](std::size_t end) {
    lines.push_back(lineUpTo(end));
    // Skips the space or line break itself, which belongs to neither line.
    start = end + 1;
  };
  for (std::size_t i = 0; i <= cells.size(); ++i) {
    // The end counts as a line break, which closes the last line.
    const Cell::Kind kind = i < cells.size() ? cells[i].kind : Cell::Kind::NewLine;
    if (kind != Cell::Kind::Space && kind != Cell::Kind::NewLine) continue;
    // A line is cut only once a word has overrun it, at the space before that word. With room for
    // five equal cells and no outline, "ab cd ef" overruns at its end and is cut after "cd".
    if (lastSpace > start && lineUpTo(i).width > width) breakAt(lastSpace);
    lastSpace = i;
    if (kind == Cell::Kind::NewLine) breakAt(i);
  }
  return lines;
}

Vec2 SizeOf(std::span<const Line> lines) {
  Vec2 size;
  for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.fontSize * kLineHeight};
  return size;
}

/// Capitals and icons are centred in the line's height.
void Place(const Line& line, float top, TextLayout& layout) {
  const TextFormat& format = layout.format;
  const float fontSize = line.fontSize * layout.shrink;
  // The anchor shares out the spare width: 0.5 puts half of it on the left. The pen then starts
  // one outline further in, so that the first letter's outline stays inside.
  Vec2 pen(format.area.x + (format.area.width - line.width * layout.shrink) * format.anchor.x +
               Fonts::kOutlineWidth * fontSize,
           top - (kLineHeight + Fonts::kCapHeight) / 2 * fontSize);
  for (const Cell& cell : line.cells) {
    TextStyle style = cell.character.style;
    style.size *= layout.shrink;
    if (cell.kind == Cell::Kind::Letter) {
      layout.letters.push_back({cell.character.code, pen, style});
    } else if (cell.kind == Cell::Kind::Icon) {
      const float side = kIconSize * style.size;
      // Centred on the capitals' height, so a large icon reaches equally far above and below them.
      layout.icons.push_back({Sprite::Icon(cell.character.source),
                              {pen.x, pen.y + (Fonts::kCapHeight * style.size - side) / 2, side, side}});
    }
    // Spaces draw nothing and only move the pen.
    pen.x += cell.advance * layout.shrink;
  }
}

}  // namespace

TextLayout::TextLayout(std::string source, const TextFormat& format)
    : text(std::move(source)), format(format) {
  if (text.empty()) return;
  const std::vector<Cell> cells = Measure(ParseRichText(text, format.fontSize));
  // A side of zero or less sets no limit.
  const Vec2 room(format.area.width > 0 ? format.area.width * kSlack : kUnlimited,
                  format.area.height > 0 ? format.area.height * kSlack : kUnlimited);
  const auto breakLines = [&] {
    // The cells are measured at full size, so the room is enlarged instead: at a shrink of 0.5,
    // 300 units hold what takes 600 here.
    return BreakLines(cells, format.wrap ? room.x / shrink : kUnlimited, format.fontSize);
  };

  std::vector<Line> lines = breakLines();
  // Taken before shrinking, so it tells the room wanted at the full font size.
  preferredSize = SizeOf(lines);
  // Ends after at most 74 steps, as 0.96 to that power is below 0.05. A text that still does not
  // fit then is placed as it is and leaves its rectangle.
  while (format.shrinkToFit && shrink > kSmallestShrink &&
         glm::any(glm::greaterThan(SizeOf(lines) * shrink, room))) {
    shrink *= kShrinkStep;
    // Smaller letters may fit more words on a line, which can lower the height as well.
    if (format.wrap) lines = breakLines();
  }

  const float height = SizeOf(lines).y * shrink;
  // With y upwards, an anchor of 1 puts the first line's top at the area's top, and 0 puts the
  // last line's bottom at the area's bottom.
  float top = format.area.y + height + (format.area.height - height) * format.anchor.y;
  for (const Line& line : lines) {
    Place(line, top, *this);
    top -= line.fontSize * shrink * kLineHeight;
  }
}

}  // namespace engine::ui
