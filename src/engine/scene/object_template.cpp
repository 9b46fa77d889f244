/*
 * Builds objects from recipes. Copies of a template share one recipe, and with it one prototype,
 * and builders run inside `Wired`.
 */
#include "engine/scene/object_template.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

void Wired(const std::function<void()>& wire) { World::Get().Wire(wire); }

Template::Template(std::string name, Builder builder, bool hasRect)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(name), std::move(builder), hasRect})) {}

SceneObject& Template::Instantiate(Ref<Transform> parent) const {
  const Recipe& source = Checked();
  SceneObject* root = nullptr;
  Wired([&] {
    root = &(source.hasRect ? SceneObject::CreateRect : SceneObject::Create)(source.name, parent);
    source.builder(*root);
  });
  return *root;
}

const SceneObject& Template::Prototype() const {
  Ref<SceneObject>& prototype = Checked().prototype;
  // Made on first use, and again when the reference has become empty because the old one is gone.
  if (!prototype) {
    // Spans both calls, so that no hook runs before the copy is a prototype.
    Wired([&] {
      prototype = Instantiate();
      World::Get().MakePrototype(*prototype);
    });
  }
  return *prototype;
}

Template::Recipe& Template::Checked() const {
  if (!recipe) throw std::logic_error("Used an empty object template");
  return *recipe;
}

}  // namespace engine
