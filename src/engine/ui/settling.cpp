#include "engine/ui/settling.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/enabled_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/press_guard.h"

namespace engine::ui {
namespace {

/// Slack for the sum of stepped frame times.
constexpr double kTimeSlack = 1e-6;

/// A rectangle that catches presses, as it was seen in one frame.
struct Catcher {
  PlaneView view;
  Rect rect;  ///< In its own space.
  Rect clip;  ///< Pixels.
  int sortingOrder = 0;
  int rank = 0;  ///< Its place in the hierarchy: of two with one sorting order, the later is on top.
  Ref<const SceneObject> target;  ///< Empty where a press is swallowed.
};

struct Sighting {
  double time = 0;
  std::vector<Catcher> catchers;
};

struct Notes {
  std::deque<Sighting> sightings;  ///< Oldest first.
  std::vector<Catcher> spare;      ///< Storage of a forgotten sighting, to be used again.
};

/// What the canvases, groups, listeners and guards on and above an object make of a press on it.
struct Reach {
  Placement placement;
  Ref<const SceneObject> target;  ///< The nearest object with listeners, when it takes presses.
  bool guarded = false;           ///< A guard on or above it is settling.

  void Enter(const SceneObject& object) {
    placement.Enter(object);
    bool listens = false;
    bool takesPresses = true;
    for (const auto& component : object.Components().subspan(1)) {
      if (!component->Enabled()) continue;
      if (const auto* guard = component->As<PressGuard>()) guarded = guarded || guard->IsSettling();
      if (const auto* listener = dynamic_cast<const PointerListener*>(component.get())) {
        listens = true;
        takesPresses = takesPresses && listener->TakesPresses();
      }
    }
    if (listens)
      target = placement.interactable && !guarded && takesPresses ? Ref<const SceneObject>(&object) : nullptr;
  }

  static Reach Of(const SceneObject& object) {
    const auto parent = object.Transform().Parent();
    Reach reach = parent ? Of(parent->Object()) : Reach();
    reach.Enter(object);
    return reach;
  }
};

class Noter {
 public:
  explicit Noter(std::vector<Catcher>& catchers) : catchers(catchers) {}

  void Visit(const SceneObject& object, Reach reach) {
    reach.Enter(object);
    // Alpha, raycasts and clipping only shrink further down.
    if (!reach.placement.CanBeSeen() || !reach.placement.blocksRaycasts) return;
    if (object.HasRect()) {
      for (const auto& component : object.Components().subspan(1)) {
        const auto* graphic = component->As<Graphic>();
        if (!graphic || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) continue;
        catchers.push_back({PlaneView(reach.placement.worldToPixels, object.Transform()),
                            object.RectTransform().LocalRect(), reach.placement.clip,
                            reach.placement.sortingOrder, rank++, reach.target});
      }
    }
    for (const Transform* child : object.Transform().Children()) {
      if (child->Object().ActiveInHierarchy()) Visit(child->Object(), reach);
    }
  }

 private:
  std::vector<Catcher>& catchers;
  int rank = 0;
};

std::vector<const SceneObject*> ScreenCanvasRoots() {
  std::vector<const SceneObject*> roots;
  for (const Canvas* canvas : EnabledList<Canvas>::All()) {
    if (canvas->space == Canvas::Space::Screen && &canvas->Root() == canvas)
      roots.push_back(&canvas->Object());
  }
  std::ranges::sort(roots, [](const SceneObject* a, const SceneObject* b) {
    return ComesBefore(a->Transform(), b->Transform());
  });
  return roots;
}

const SceneObject* TopAt(const Sighting& sighting, Vec2 pixel) {
  const Catcher* top = nullptr;
  for (const Catcher& catcher : sighting.catchers) {
    if (!catcher.clip.Contains(pixel)) continue;
    const auto local = catcher.view.ToLocal(pixel);
    if (!local || !catcher.rect.Contains(*local)) continue;
    if (!top || std::pair(catcher.sortingOrder, catcher.rank) > std::pair(top->sortingOrder, top->rank)) {
      top = &catcher;
    }
  }
  return top ? top->target.Get() : nullptr;
}

}  // namespace

void detail::NoteTargets() {
  Notes& notes = Global<Notes>();
  const double now = time::RealNow();

  std::vector<Catcher> catchers = std::exchange(notes.spare, {});
  catchers.clear();
  Noter noter(catchers);
  for (const SceneObject* root : ScreenCanvasRoots()) {
    const auto parent = root->Transform().Parent();
    noter.Visit(*root, parent ? Reach::Of(parent->Object()) : Reach());
  }
  notes.sightings.push_back({now, std::move(catchers)});

  // The newest sighting from before the last settling time still tells what was there when it began.
  while (notes.sightings.size() > 1 && notes.sightings[1].time <= now - kSettleSeconds + kTimeSlack) {
    notes.spare = std::move(notes.sightings.front().catchers);
    notes.sightings.pop_front();
  }
}

bool detail::HasSettledAt(const SceneObject& target, Vec2 pixel) {
  const auto& sightings = Global<Notes>().sightings;
  const double since = time::RealNow() - kSettleSeconds + kTimeSlack;
  for (auto sighting = sightings.rbegin(); sighting != sightings.rend(); ++sighting) {
    if (TopAt(*sighting, pixel) != &target) return false;
    if (sighting->time <= since) return true;
  }
  return false;
}

bool detail::WasTargetAt(const SceneObject& target, Vec2 pixel) {
  const auto& sightings = Global<Notes>().sightings;
  return !sightings.empty() && TopAt(sightings.back(), pixel) == &target;
}

}  // namespace engine::ui
