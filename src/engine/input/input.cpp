/*
 * Turns the events of an `InputSource` into the state that game code reads during a frame.
 * `BeginFrame` ages the touches of the last frame, queues the new events and applies them in order
 * until one has to wait. Touches live in two lists, one for the game and one for the overlay, and
 * the pointer follows the game's list alone once that has a touch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/global.h"
#include "engine/engine.h"

namespace engine::input {
namespace {

struct InputState {
  std::deque<InputEvent> waiting;
  std::vector<Touch> touches;
  std::vector<Touch> overlayTouches;
  // Null until the first `BeginFrame`, which must set it before an event is applied.
  detail::OverlayTest isOnOverlay = nullptr;
  std::vector<Key> heldKeys;
  std::vector<Key> pressedKeys;
  Vec2 pointer;
  Vec2 pointerDelta;
  float wheel = 0;

  std::array<std::vector<Touch>*, 2> TouchLists() { return {&touches, &overlayTouches}; }

  Touch* Find(int finger) {
    for (auto* list : TouchLists()) {
      const auto found = std::ranges::find(*list, finger, &Touch::finger);
      if (found != list->end()) return &*found;
    }
    return nullptr;
  }

  // Each answers false when the event has to wait for the next frame.

  bool Apply(const TouchEvent& event) {
    // Looks in both lists, so a finger stays in the one where it began, wherever it moves.
    Touch* const touch = Find(event.finger);
    if (!touch) {
      // With no game touch, hovering moves the pointer, and so does a new touch, even on the
      // overlay.
      if (touches.empty()) pointer = event.position;
      if (event.phase != TouchPhase::Began) return true;
      (isOnOverlay(event.position) ? overlayTouches : touches)
          .push_back({event.finger, event.phase, event.position});
      return true;
    }
    // A phase must be visible for one whole frame. When a press and its release arrive together,
    // the release waits, and the next frame shows `Ended`.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;
    // Several moves in one frame add up here, since `BeginFrame` has reset the delta to zero.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
    return true;
  }

  bool Apply(const KeyEvent& event) {
    // A repeated down event finds the key held and is not a new press. A key that goes down and up
    // within one frame is still reported by `KeyPressed`, though not by `KeyHeld`.
    const bool wasHeld = std::erase(heldKeys, event.key) > 0;
    if (event.down) heldKeys.push_back(event.key);
    if (event.down && !wasHeld) pressedKeys.push_back(event.key);
    return true;
  }

  bool Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Apply(const FocusEvent& event) {
    if (!event.focused) {
      heldKeys.clear();
      for (auto* list : TouchLists()) {
        for (Touch& touch : *list) {
          // Cancelled touches end `PointerHeld` without making `PointerReleased` true.
          if (!touch.IsLifted()) touch.phase = TouchPhase::Cancelled;
        }
      }
    }
    Engine::Current().focusChanged(event.focused);
    return true;
  }

  bool Apply(const PauseEvent& event) {
    Engine::Current().pauseChanged(event.paused);
    return true;
  }
};

InputState& State() { return Global<InputState>(); }

bool FirstTouchIs(TouchPhase phase) { return !Touches().empty() && Touches()[0].phase == phase; }

}  // namespace

std::span<const Touch> Touches() { return State().touches; }
Vec2 PointerPosition() { return State().pointer; }
Vec2 PointerDelta() { return State().pointerDelta; }
bool PointerPressed() { return FirstTouchIs(TouchPhase::Began); }
bool PointerHeld() { return !Touches().empty() && !Touches()[0].IsLifted(); }
bool PointerReleased() { return FirstTouchIs(TouchPhase::Ended); }
float WheelNotches() { return State().wheel; }
bool KeyHeld(Key key) { return std::ranges::count(State().heldKeys, key) > 0; }
bool KeyPressed(Key key) { return std::ranges::count(State().pressedKeys, key) > 0; }

std::span<const Touch> detail::OverlayTouches() { return State().overlayTouches; }

void detail::BeginFrame(InputSource& source, OverlayTest isOnOverlay) {
  InputState& state = State();
  state.isOnOverlay = isOnOverlay;
  for (auto* list : state.TouchLists()) {
    // Lifted touches go only now, after a full frame in which they could be read.
    std::erase_if(*list, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : *list) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  }
  state.pressedKeys.clear();
  state.wheel = 0;
  const Vec2 pointerBefore = state.pointer;

  // New events queue behind those held back, and one that must wait blocks all after it, which
  // keeps their order.
  std::ranges::copy(source.Poll(), std::back_inserter(state.waiting));
  const auto apply = [&](const auto& event) { return state.Apply(event); };
  while (!state.waiting.empty() && std::visit(apply, state.waiting.front())) state.waiting.pop_front();

  if (!state.touches.empty()) state.pointer = state.touches[0].position;
  state.pointerDelta = state.pointer - pointerBefore;
}

}  // namespace engine::input
