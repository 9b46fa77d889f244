/*
 * Turns a layer's name into its number, by an exact match that heeds case.
 */
#include "engine/scene/layers.h"

#include <stdexcept>
#include <string>

namespace engine {

int LayerNamed(std::string_view name) {
  if (name == "Default") return kDefaultLayer;
  if (name == "UI") return kUiLayer;
  throw std::invalid_argument("No layer is named " + std::string(name));
}

}  // namespace engine
