/*
 * Turns the frame's touches and wheel into calls on listeners. DispatchPointerEvents keeps a Press
 * per finger from frame to frame: Begin finds one target for the press and another for a drag,
 * Move starts and feeds the drag, and End releases and perhaps clicks. The listeners are gathered
 * when the press begins, so that later events go to the same ones, wherever the finger is by then.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/press_guard.h"
#include "engine/ui/raycast.h"
#include "engine/ui/settling.h"

namespace engine::ui {
namespace {

/// How far a finger travels before a press becomes a drag, as a share of the screen's height.
constexpr float kDragThreshold = 0.012f;

template <class Listener>
using Listeners = std::vector<Ref<Listener>>;

struct Press {
  Vec2 origin;
  Vec2 at;  ///< Where the finger was last.
  long frame = 0;
  Ref<SceneObject> target;
  Listeners<PointerListener> pressed;
  Listeners<DragListener> dragged;
  bool dragging = false;
  bool lost =
      false;  ///< Its target has not been what a press there reaches since it began: it will not click.
};

template <class Listener>
Listeners<Listener> EnabledListeners(Ref<SceneObject> object) {
  if (!object) return {};
  auto listeners = object->GetComponents<Listener>();
  // A listener has to be a Component as well, since the enabled state is read from there.
  std::erase_if(listeners,
                [](const auto& listener) { return !listener.template As<Component>()->Enabled(); });
  return listeners;
}

/// The nearest object on or above the graphic at the pixel that has an enabled `Listener`.
template <class Listener>
Ref<SceneObject> ListenerAt(Vec2 pixel) {
  // Only the topmost graphic is asked. One without a listener on its way up takes the press from
  // what lies behind it.
  const Ref<Graphic> hit = Raycast(pixel);
  for (Ref<Transform> node = hit ? &hit->Transform() : nullptr; node; node = node->Parent()) {
    if (!EnabledListeners<Listener>(node->Object()).empty()) return &node->Object();
  }
  return {};
}

/// The listener at the pixel, when its group and guards let it hear presses now, settled or not.
template <class Listener>
Ref<SceneObject> TargetAt(Vec2 pixel) {
  const Ref<SceneObject> object = ListenerAt<Listener>(pixel);
  return object && IsInteractable(*object) && !IsSettling(*object) ? object : nullptr;
}

bool TakesPresses(Ref<SceneObject> object) {
  return std::ranges::all_of(EnabledListeners<PointerListener>(object),
                             [](const auto& listener) { return listener->TakesPresses(); });
}

template <class Listener, class Handler, class Argument>
void Tell(const Listeners<Listener>& listeners, Handler handler, const Argument& argument) {
  for (const auto& listener : listeners) {
    if (Owner(listener).MayRun()) Guarded("pointer event", [&] { (*listener.*handler)(argument); });
  }
}

Press Begin(Vec2 pixel) {
  Press press{pixel, pixel, time::FrameCount(), PressTargetAt(pixel)};
  press.pressed = EnabledListeners<PointerListener>(press.target);
  // This target need not have settled where the finger lands, so a drag can begin over a control
  // that does not yet take the press.
  press.dragged = EnabledListeners<DragListener>(TargetAt<DragListener>(pixel));
  Tell(press.pressed, &PointerListener::OnPointerDown, PointerEvent{pixel, press.frame});
  return press;
}

void Move(Press& press, const PointerEvent& event) {
  if (press.dragged.empty()) return;
  if (!press.dragging) {
    // At a height of 1000 the finger has to travel 12 pixels.
    const float threshold = kDragThreshold * static_cast<float>(CurrentScreen().height);
    if (glm::distance(event.position, press.origin) < threshold) return;
    press.dragging = true;
    const auto dragged = press.dragged[0].As<Component>();
    // A button inside a scroll view lets go; a thing that is both pressed and dragged stays pressed.
    if (!dragged || press.target != dragged->Object()) {
      // Emptying the list keeps End from telling these listeners a second OnPointerUp or a click.
      Tell(std::exchange(press.pressed, {}), &PointerListener::OnPointerUp, event);
    }
    Tell(press.dragged, &DragListener::OnDragBegin, event);
  }
  Tell(press.dragged, &DragListener::OnDrag, event);
}

void End(const Press& press, const PointerEvent& event, bool cancelled) {
  // Worked out before OnPointerUp, whose handlers may change what lies at the pixel. A press that
  // began on nothing and ends on nothing compares equal too, but has no listeners to tell.
  const bool clicked = !cancelled && !press.dragging && !press.lost &&
                       TargetAt<PointerListener>(event.position) == press.target;
  Tell(press.pressed, &PointerListener::OnPointerUp, event);
  if (clicked) Tell(press.pressed, &PointerListener::OnPointerClick, event);
  if (press.dragging) Tell(press.dragged, &DragListener::OnDragEnd, event);
}

}  // namespace

Ref<SceneObject> PressTargetAt(Vec2 pixel) {
  const Ref<SceneObject> target = TargetAt<PointerListener>(pixel);
  return target && detail::HasSettledAt(*target, pixel) ? target : nullptr;
}

bool IsSettlingAt(Vec2 pixel) {
  const Ref<SceneObject> object = ListenerAt<PointerListener>(pixel);
  // An object that would refuse presses anyway does not count as settling.
  return object && TakesPresses(object) &&
         (!IsInteractable(*object) || IsSettling(*object) || !detail::HasSettledAt(*object, pixel));
}

void detail::DispatchPointerEvents() {
  NoteTargets();
  auto& presses = Global<std::map<int, Press>>();
  // Looked at where each finger was last, before this frame's touches move it. A lost press stays
  // lost, even if its target comes back.
  for (auto& [finger, press] : presses) {
    if (press.target && !WasTargetAt(*press.target, press.at)) press.lost = true;
  }
  for (const Touch& touch : input::Touches()) {
    // A touch whose beginning was not seen here gets an empty Press, without listeners to tell.
    Press& press = presses[touch.finger];
    if (touch.phase == TouchPhase::Began) press = Begin(touch.position);
    press.at = touch.position;
    const PointerEvent event{touch.position, press.frame};
    if (touch.delta != Vec2()) Move(press, event);
    if (touch.IsLifted()) {
      End(press, event, touch.phase == TouchPhase::Cancelled);
      // After this the reference is dangling, so nothing may use press any more.
      presses.erase(touch.finger);
    }
  }
  if (input::WheelNotches() != 0) {
    const auto target = TargetAt<DragListener>(input::PointerPosition());
    Tell(EnabledListeners<DragListener>(target), &DragListener::OnWheel, input::WheelNotches());
  }
}

}  // namespace engine::ui
