#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// What a player can see and reach on the screen. A name is a scene object's, or the end of its path, as in
/// "Panel/Close". Pixels count from the screen's lower left corner.
namespace playtest {

/// The game did not do what was asked or expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The names from the root down, joined by '/'.
std::string PathOf(const engine::SceneObject& object);

/// All objects of that name, inactive ones too, in hierarchy order.
std::vector<engine::Ref<engine::SceneObject>> AllNamed(std::string_view name);

/// Of all objects of that name: one that a finger can press, or else one that it can touch, a visible one,
/// an active one, any. Throws `Failure` when there is none.
engine::SceneObject& Find(std::string_view name);

/// The `T` on or below the object of that name. Throws `Failure` when there is none.
template <class T>
T& Find(std::string_view name) {
  const auto component = Find(name).GetComponentInChildren<T>(engine::Inactive::Include);
  if (!component) throw Failure(std::string(name) + " has no such component");
  return *component;
}

/// Whether an interface element of that name is on the screen. Something may cover it.
bool IsVisible(std::string_view name);

/// Whether an element of that name is visible, uncovered somewhere, and answers a press there.
bool CanPress(std::string_view name);

/// The visible texts on and below the object of that name, without their tags, joined by spaces.
std::string TextOf(std::string_view name);

/// Every visible text in hierarchy order, without its tags.
std::vector<std::string> VisibleTexts();

/// Whether a finger at that pixel lands on the object.
bool Touches(engine::Vec2 pixel, const engine::SceneObject& object);

/// A pixel, as central as can be, at which a finger lands on the object.
std::optional<engine::Vec2> TouchPoint(const engine::SceneObject& object);

/// Why there is no such pixel, as the end of a sentence.
std::string Obstacle(const engine::SceneObject& object);

struct Pressable {
  engine::Ref<engine::SceneObject> object;
  std::string name;  ///< With as much of its path as tells it from the other ones.
  std::string text;
  engine::Vec2 pixel;
};

/// All that answers a press right now, in hierarchy order.
std::vector<Pressable> Pressables();

}  // namespace playtest
