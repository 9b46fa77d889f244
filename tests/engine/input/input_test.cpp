/*
 * Pushes raw input events and checks what the game sees of them frame by frame. Pushed events take
 * effect at the next Frame, and the pointer is derived from the touches.
 */
#include "engine/input/input.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATouchShorterThanAFrameBeginsAndEndsInDifferentFrames) {
  // Both events wait in the queue before the first frame. The end is held back to the second, so
  // that game code sees the press and the release; the position outlasts the touch.
  input.Push(TouchEvent{0, TouchPhase::Began, {3, 4}});
  input.Push(TouchEvent{0, TouchPhase::Ended, {3, 4}});
  Frame();
  EXPECT_TRUE(input::PointerPressed());
  Frame();
  EXPECT_TRUE(input::PointerReleased());
  Frame();
  EXPECT_TRUE(input::Touches().empty());
  EXPECT_TRUE(Near(input::PointerPosition(), {3, 4}));
}

TEST_F(InputTest, ThePointerIsTheOldestFinger) {
  Touch(TouchPhase::Began, {10, 10});
  // The second finger is only queued here and arrives with the move of the first, which stays the
  // pointer. After the first has lifted, the pointer passes to the other at its own place.
  input.Push(TouchEvent{1, TouchPhase::Began, {90, 90}});
  Touch(TouchPhase::Moved, {15, 10});
  EXPECT_EQ(input::Touches().size(), 2u);
  EXPECT_FALSE(input::PointerPressed());
  EXPECT_EQ(input::PointerDelta(), Vec2(5, 0));
  Touch(TouchPhase::Ended, {15, 10});
  Frame();
  EXPECT_TRUE(input::PointerHeld());
  EXPECT_EQ(input::PointerPosition(), Vec2(90, 90));
}

TEST_F(InputTest, AKeyIsPressedOnceAndLosingTheFocusLetsGoOfEverything) {
  std::vector<bool> focus;
  running.focusChanged.Add(Owner::Nobody(), [&](bool focused) { focus.push_back(focused); });
  Touch(TouchPhase::Began, {10, 10});
  for (const bool repeated : {false, true}) {
    // The second event comes without a release in between, as when a key repeats. It keeps the key
    // held but must not count as a new press.
    input.Push(KeyEvent{Key::Space, true});
    Frame();
    EXPECT_TRUE(input::KeyHeld(Key::Space));
    EXPECT_NE(input::KeyPressed(Key::Space), repeated);
  }
  // No release of the key or the finger is ever pushed; the loss of focus alone has to clear both.
  input.Push(FocusEvent{false});
  Frame();
  EXPECT_FALSE(input::KeyHeld(Key::Space));
  EXPECT_FALSE(input::PointerHeld());
  EXPECT_FALSE(input::PointerReleased()) << "A cancelled touch is no tap";
  EXPECT_EQ(focus, std::vector{false});
}

}  // namespace
}  // namespace engine
