/*
 * Stores properties by name in two places: those known to the engine in optional members, and
 * others in a map. The getters and setters first ask `FloatField` or `ColorField` for a pointer to
 * the member, and turn to the map if it is null. `Material` adds defaults, blend factors and
 * keywords.
 */
#include "engine/render/material.h"

namespace engine {

// Only names of floats match. Setting `_Color` as a float therefore lands in the map and leaves
// `color` alone.
std::optional<float> PropertyBlock::*PropertyBlock::FloatField(std::string_view name) {
  if (name == property::kSmoothness) return &PropertyBlock::smoothness;
  if (name == property::kMetallic) return &PropertyBlock::metallic;
  if (name == property::kSourceBlend) return &PropertyBlock::sourceBlend;
  if (name == property::kDestinationBlend) return &PropertyBlock::destinationBlend;
  return nullptr;
}

std::optional<Color> PropertyBlock::*PropertyBlock::ColorField(std::string_view name) {
  if (name == property::kColor) return &PropertyBlock::color;
  if (name == property::kEmission) return &PropertyBlock::emission;
  return nullptr;
}

template <class T>
T PropertyBlock::Other(std::string_view name, T fallback) const {
  const auto found = others.find(name);
  // `get_if` gives null for a value of another type, so a colour read as a float yields the
  // fallback. A name holds one value, whatever its type.
  const T* value = found == others.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

float PropertyBlock::GetFloat(std::string_view name) const {
  const auto field = FloatField(name);
  return field ? (this->*field).value_or(0) : Other(name, 0.f);
}

Color PropertyBlock::GetColor(std::string_view name) const {
  const auto field = ColorField(name);
  return field ? (this->*field).value_or(kClear) : Other(name, kClear);
}

TexturePtr PropertyBlock::GetTexture(std::string_view name) const { return Other(name, TexturePtr()); }

void PropertyBlock::SetFloat(std::string_view name, float value) {
  if (const auto field = FloatField(name)) {
    this->*field = value;
  } else {
    others[std::string(name)] = value;
  }
}

void PropertyBlock::SetColor(std::string_view name, Color value) {
  if (const auto field = ColorField(name)) {
    this->*field = value;
  } else {
    others[std::string(name)] = value;
  }
}

void PropertyBlock::SetTexture(std::string_view name, TexturePtr value) {
  // A null texture is stored as well, after which `Empty` is false.
  others[std::string(name)] = std::move(value);
}

Material::Material(std::string name, Color mainColor) : name(std::move(name)) {
  color = mainColor;
  SetBlend(BlendFactor::One, BlendFactor::Zero);
  SetKeyword(keyword::kEmission, true);
}

void Material::SetBlend(BlendFactor source, BlendFactor destination) {
  // Kept as floats so that `GetFloat` and `SetFloat` reach them by name: `SourceAlpha` reads as 5.
  sourceBlend = static_cast<float>(source);
  destinationBlend = static_cast<float>(destination);
}

void Material::SetKeyword(std::string_view word, bool on) {
  if (on) {
    keywords.emplace(word);
  } else {
    // Erasing takes a `std::string` here, unlike the lookup. Removing an absent word or adding a
    // present one changes nothing.
    keywords.erase(std::string(word));
  }
  // Refreshed on each change, which spares `TestsAlpha` and `Emits` a search of the set.
  testsAlpha = HasKeyword(keyword::kAlphaTest);
  emits = HasKeyword(keyword::kEmission);
}

}  // namespace engine
