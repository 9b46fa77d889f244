/*
 * Makes materials whose own colour overrides a model's vertex colours, so one coat covers
 * differently painted meshes. Each call returns a new material, which the caller can change
 * without affecting others.
 */
#include "content/kit/coats.h"

namespace content::coats {
namespace {

using engine::Color;

engine::MaterialPtr Coat(std::string name, Color color, Color emission) {
  const auto coat = std::make_shared<engine::Material>(std::move(name), color);
  coat->overridesVertexColors = true;
  coat->emission = emission;
  return coat;
}

}  // namespace

engine::MaterialPtr Gold() {
  const auto gold = Coat("gold", Color::Hex(0xFFC92B), Color::Hex(0x2E1C00));
  gold->smoothness = 0.8f;
  gold->metallic = 0.35f;
  return gold;
}

engine::MaterialPtr Flash() { return Coat("flash", engine::kWhite, Color::Hex(0x999999)); }

}  // namespace content::coats
