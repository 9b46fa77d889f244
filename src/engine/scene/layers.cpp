#include "engine/scene/layers.h"

#include <map>
#include <stdexcept>

#include "engine/core/global.h"

namespace engine {
namespace {

struct LayerNames {
  std::map<std::string, int, std::less<>> layers{{"Default", kDefaultLayer}, {"UI", kUiLayer}};
};

}  // namespace

void NameLayer(int layer, std::string name) { Global<LayerNames>().layers[std::move(name)] = layer; }

int LayerNamed(std::string_view name) {
  const auto& layers = Global<LayerNames>().layers;
  const auto found = layers.find(name);
  if (found == layers.end()) throw std::invalid_argument("No layer is named " + std::string(name));
  return found->second;
}

}  // namespace engine
