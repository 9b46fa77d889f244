#include "playtest/sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/placement.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec2;

/// An element is probed on a grid with this many points to each side of its centre.
constexpr int kProbeReach = 3;

/// How well a player can get at an object.
enum class Reach { Inactive, Hidden, Covered, Touchable, Pressable };

bool HasName(const SceneObject& object, std::string_view name) {
  if (!name.ends_with(object.Name())) return false;
  name.remove_suffix(object.Name().size());
  if (name.empty()) return true;
  const auto parent = object.Transform().Parent();
  return parent && name.ends_with('/') && HasName(parent->Object(), name.substr(0, name.size() - 1));
}

/// Whatever is on the screen lies below one of these, so a search for it can leave out the world's many
/// pieces. In hierarchy order.
std::vector<SceneObject*> ScreenCanvases() {
  std::vector<SceneObject*> roots;
  for (const engine::Canvas* canvas : engine::ui::EnabledList<engine::Canvas>::All()) {
    if (canvas->space == engine::Canvas::Space::Screen && &canvas->Root() == canvas) {
      roots.push_back(&canvas->Object());
    }
  }
  std::ranges::sort(roots, [](const SceneObject* a, const SceneObject* b) {
    return engine::ui::ComesBefore(a->Transform(), b->Transform());
  });
  return roots;
}

/// Visits the active objects that may be on the screen, in hierarchy order.
template <class Visitor>
void VisitScreen(const Visitor& visit) {
  for (SceneObject* root : ScreenCanvases()) root->Visit(visit, engine::Inactive::Skip);
}

/// The active objects of that name that may be on the screen.
std::vector<Ref<SceneObject>> ScreenNamed(std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  VisitScreen([&](SceneObject& object) {
    if (HasName(object, name)) found.emplace_back(object);
  });
  return found;
}

bool IsShown(const SceneObject& object) { return object.HasRect() && engine::ui::IsVisible(object); }

/// Pixels spread over the part of the element that is on the screen, the most central first.
std::vector<Vec2> Probes(const SceneObject& object) {
  if (!IsShown(object)) return {};
  const engine::ScreenInfo screen = engine::CurrentScreen();
  const engine::Rect whole = engine::ui::ScreenRect(object.RectTransform());
  const auto area = engine::Rect::MinMax(glm::max(whole.Min(), 0.f),
                                         glm::min(whole.Max(), Vec2(screen.width, screen.height)));
  std::vector<Vec2> probes;
  for (int y = -kProbeReach; y <= kProbeReach; ++y) {
    for (int x = -kProbeReach; x <= kProbeReach; ++x) {
      probes.push_back(area.PointAt(0.5f + Vec2(x, y) / (2.f * kProbeReach + 1)));
    }
  }
  std::ranges::stable_sort(probes, {}, [&](Vec2 probe) { return glm::distance(probe, area.Center()); });
  return probes;
}

template <class Test>
std::optional<Vec2> FirstProbe(const SceneObject& object, Test passes) {
  const std::vector<Vec2> probes = Probes(object);
  const auto found = std::ranges::find_if(probes, passes);
  return found == probes.end() ? std::nullopt : std::optional(*found);
}

/// Whether a dimmer or the like on a higher layer lies over the whole of it, which spares probing each point.
bool IsBuried(const SceneObject& object) {
  const engine::Rect area = engine::ui::ScreenRect(object.RectTransform());
  const auto cover = engine::ui::Raycast(area.Center());
  if (!cover || cover->Transform().IsWithin(object.Transform())) return false;
  const auto above = engine::ui::Placement::Of(cover->Object());
  const engine::Rect covered =
      engine::ui::Intersection(above.clip, engine::ui::ScreenRect(cover->RectTransform()));
  return above.sortingOrder > engine::ui::Placement::Of(object).sortingOrder &&
         covered.Contains(area.Min()) && covered.Contains(area.Max());
}

/// A pixel at which the object's own listeners hear the press, and not those of something on it.
std::optional<Vec2> OwnPressPoint(const SceneObject& object) {
  if (!object.GetComponent<engine::PointerListener>() || !IsShown(object) || IsBuried(object))
    return std::nullopt;
  return FirstProbe(object, [&](Vec2 pixel) { return engine::ui::PressTargetAt(pixel).Get() == &object; });
}

bool Answers(Ref<SceneObject> target) {
  if (!target) return false;
  const auto button = target->GetComponent<engine::Button>();
  return !button || button->interactable;
}

Reach ReachOf(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return Reach::Inactive;
  if (!IsShown(object)) return Reach::Hidden;
  const auto pixel = TouchPoint(object);
  if (!pixel) return Reach::Covered;
  return Answers(engine::ui::PressTargetAt(*pixel)) ? Reach::Pressable : Reach::Touchable;
}

std::vector<std::string> Shown(const std::vector<Ref<engine::Text>>& texts) {
  std::vector<std::string> shown;
  for (const auto& text : texts) {
    const bool legible = text->Enabled() && text->color.a > 0 && !text->text.empty();
    if (legible && IsShown(text->Object())) shown.push_back(text->PlainText());
  }
  return shown;
}

std::string TextOn(const SceneObject& object) {
  return fmt::to_string(fmt::join(Shown(object.GetComponentsInChildren<engine::Text>()), " "));
}

std::string DistinctName(const SceneObject& object, const std::vector<Pressable>& all) {
  std::string name = object.Name();
  const auto isNamesake = [&](const Pressable& other) { return HasName(*other.object, name); };
  for (auto above = object.Transform().Parent(); above && std::ranges::count_if(all, isNamesake) > 1;
       above = above->Parent()) {
    name = fmt::format("{}/{}", above->Object().Name(), name);
  }
  return name;
}

/// In hierarchy order. Only what has a rectangle can be pressed.
std::vector<Ref<engine::PointerListener>> ListenersOnRects() {
  std::vector<Ref<engine::PointerListener>> found;
  VisitScreen([&](const SceneObject& object) {
    if (!object.HasRect()) return;
    const auto own = object.GetComponents<engine::PointerListener>();
    found.insert(found.end(), own.begin(), own.end());
  });
  return found;
}

}  // namespace

std::string PathOf(const SceneObject& object) {
  const auto parent = object.Transform().Parent();
  return parent ? fmt::format("{}/{}", PathOf(parent->Object()), object.Name()) : object.Name();
}

std::vector<Ref<SceneObject>> AllNamed(std::string_view name) {
  std::vector<Ref<SceneObject>> found;
  const auto consider = [&](SceneObject& object) {
    if (HasName(object, name)) found.emplace_back(object);
  };
  for (const auto& root : engine::RootObjects()) root->Visit(consider, engine::Inactive::Include);
  return found;
}

SceneObject& Find(std::string_view name) {
  const auto found = AllNamed(name);
  if (found.empty()) throw Failure(fmt::format("Nothing is named {}", name));
  return *std::ranges::max(found, {}, [](const auto& object) { return ReachOf(*object); });
}

bool IsVisible(std::string_view name) {
  return std::ranges::any_of(ScreenNamed(name), [](const auto& object) { return IsShown(*object); });
}

bool CanPress(std::string_view name) {
  return std::ranges::any_of(ScreenNamed(name),
                             [](const auto& object) { return ReachOf(*object) == Reach::Pressable; });
}

std::string TextOf(std::string_view name) { return TextOn(Find(name)); }

std::vector<std::string> VisibleTexts() { return Shown(engine::FindComponents<engine::Text>()); }

bool Touches(Vec2 pixel, const SceneObject& object) {
  const auto hit = engine::ui::Raycast(pixel);
  if (!hit) return false;
  if (hit->Transform().IsWithin(object.Transform())) return true;
  // A caption or an icon catches nothing itself: it stands for the button that it is on.
  const auto graphics = object.GetComponentsInChildren<engine::Graphic>();
  if (std::ranges::any_of(graphics, [](const auto& graphic) { return graphic->raycastTarget; })) return false;
  const auto target = engine::ui::PressTargetAt(pixel);
  return target && object.Transform().IsWithin(target->Transform());
}

std::optional<Vec2> TouchPoint(const SceneObject& object) {
  if (const auto own = OwnPressPoint(object)) return own;
  return FirstProbe(object, [&](Vec2 pixel) { return Touches(pixel, object); });
}

std::string Obstacle(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return "is not active";
  if (!IsShown(object)) return "is not visible";
  const auto cover = engine::ui::Raycast(Probes(object).front());
  return cover ? fmt::format("is covered by {}", PathOf(cover->Object())) : "lets a finger through";
}

std::vector<Pressable> Pressables() {
  std::vector<Pressable> all;
  for (const auto& listener : ListenersOnRects()) {
    SceneObject& object = listener.As<engine::Component>()->Object();
    if ((!all.empty() && all.back().object == object) || !Answers(object)) continue;
    if (const auto pixel = OwnPressPoint(object)) all.push_back({object, {}, TextOn(object), *pixel});
  }
  for (Pressable& pressable : all) pressable.name = DistinctName(*pressable.object, all);
  return all;
}

}  // namespace playtest
