/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their style. ParseRichText
 * walks the text once: at a '<' it offers what lies before the next '>' to OpenTags, which either
 * updates its state or refuses, and a refused '<' goes through TakeCharacter like other
 * characters. Colours and sizes nest on stacks, while bold and italic are plain switches. The
 * sources in the result are views into the caller's text, which must outlive them.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace engine::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::optional<std::uint32_t> ParseSize(std::string_view digits) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The digits must fill the whole value: "12px" or an empty size is refused, so that its tag is
  // shown as text.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

/// The tags that are open. One that is closed without being open changes nothing.
class OpenTags {
 public:
  /// False when it is no tag that we know.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColor = "color=";
    constexpr std::string_view kSize = "size=";
    if (tag.starts_with(kColor)) return Open(colors, Color::Parse(tag.substr(kColor.size())));
    if (tag.starts_with(kSize)) return Open(sizes, ParseSize(tag.substr(kSize.size())));

    if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else if (tag == "/size") {
      if (!sizes.empty()) sizes.pop_back();
    } else if (tag == "b" || tag == "/b") {
      // A switch does not count: after <b><b>x</b> the text is no longer bold.
      bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      italic = tag == "i";
    } else {
      return false;
    }
    return true;
  }

  TextStyle Style(float fontSize) const {
    TextStyle style{sizes.empty() ? fontSize : static_cast<float>(sizes.back()), {}, bold, italic};
    if (!colors.empty()) style.color = colors.back();
    return style;
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  std::vector<Color> colors;
  std::vector<std::uint32_t> sizes;
  bool bold = false;
  bool italic = false;
};

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0 for ASCII, 3 for 0xE2 (11100010). A single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text and starts the next character, so a cut-off
    // sequence swallows no good letter.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize) {
  std::vector<StyledCharacter> characters;
  OpenTags tags;
  while (!text.empty()) {
    const auto tagEnd = text.front() == '<' ? text.find('>') : text.npos;
    // In "a < b <b>c" the first '<' yields " b <b", which is refused; only that '<' is consumed,
    // so the real tag is still found.
    if (tagEnd != text.npos && tags.Apply(text.substr(1, tagEnd - 1))) {
      text.remove_prefix(tagEnd + 1);
      continue;
    }
    const std::string_view before = text;
    const char32_t code = TakeCharacter(text);
    characters.push_back({code, before.substr(0, before.size() - text.size()), tags.Style(fontSize)});
  }
  return characters;
}

}  // namespace engine::ui
