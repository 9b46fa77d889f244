#pragma once

#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. The mouse is finger 0 while its button is down.
struct Touch {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  ///< Pixels from the lower left corner.
  Vec2 delta;     ///< Since the last frame.

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A letter or digit key has the code of its upper-case character: `LetterKey('T')`.
enum class Key { Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, Left = 256, Right, Up, Down };

constexpr Key LetterKey(char upperCase) { return static_cast<Key>(upperCase); }

/// `Moved` for a finger that is not down is the mouse hovering.
struct TouchEvent {
  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

struct KeyEvent {
  Key key{};
  bool down = false;
};

struct WheelEvent {
  float notches = 0;  ///< Positive away from the user.
};

struct FocusEvent {
  bool focused = true;
};

/// The application went to the background, or came back.
struct PauseEvent {
  bool paused = false;
};

using InputEvent = std::variant<TouchEvent, KeyEvent, WheelEvent, FocusEvent, PauseEvent>;

class InputSource {
 public:
  virtual ~InputSource() = default;

  /// What has happened since the last call, in order.
  virtual std::vector<InputEvent> Poll() = 0;
};

/// Input that tests and tools make up.
class ScriptedInput final : public InputSource {
 public:
  void Push(InputEvent event) { events.push_back(std::move(event)); }
  std::vector<InputEvent> Poll() override { return std::exchange(events, {}); }

 private:
  std::vector<InputEvent> events;
};

/// The input of the current frame. A touch shorter than a frame still begins in one and ends in the next.
namespace input {

/// The oldest first, those lifted in this frame included.
std::span<const Touch> Touches();

/// The pointer is the first touch; without one, it stays where that or the mouse last was.
Vec2 PointerPosition();
Vec2 PointerDelta();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

float WheelNotches();

bool KeyHeld(Key key);
bool KeyPressed(Key key);

namespace detail {

using OverlayTest = bool (*)(Vec2 pixel);

/// A touch that begins on the overlay is kept from the game for as long as it lasts.
void BeginFrame(InputSource& source, OverlayTest isOnOverlay);
std::span<const Touch> OverlayTouches();

}  // namespace detail

}  // namespace input
}  // namespace engine
