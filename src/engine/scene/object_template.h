#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Runs `wire` with all component hooks held back, so that what it makes is whole before any of it is
/// created. Scenes and templates are built this way; use it to configure a component added at run time.
void Wired(const std::function<void()>& wire);

/// A recipe for an object with its components and children. Cheap to copy; may be empty.
class Template {
 public:
  /// Fills in the new root. It only wires: no component is created until it returns.
  using Builder = std::function<void(SceneObject& root)>;

  Template() = default;
  Template(std::string name, Builder builder) : Template(std::move(name), std::move(builder), false) {}

  /// A template whose root has a rectangle.
  static Template Rect(std::string name, Builder builder) {
    return {std::move(name), std::move(builder), true};
  }

  explicit operator bool() const { return recipe != nullptr; }
  const std::string& Name() const { return Checked().name; }

  /// A new copy with the template's local pose, as the last child of `parent`. Its components are created
  /// inside the call when it is active in the hierarchy.
  SceneObject& Instantiate(Ref<Transform> parent = {}) const;

  /// A copy to read authored values from. It is never active, and is gone with the scene.
  const SceneObject& Prototype() const;

 private:
  struct Recipe {
    std::string name;
    Builder builder;
    bool hasRect;
    Ref<SceneObject> prototype;
  };

  Template(std::string name, Builder builder, bool hasRect);
  Recipe& Checked() const;

  std::shared_ptr<Recipe> recipe;
};

/// A template that is reached by a resource path.
struct TemplateAsset final : Asset {
  Template objectTemplate;
};

}  // namespace engine
