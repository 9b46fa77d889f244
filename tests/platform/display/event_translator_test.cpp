/*
 * Checks how SDL mouse and finger events become the engine's touch events, with positions in
 * pixels from the bottom and small finger numbers that are reused. Click and Finger build the raw
 * events, and the tests pass them to Translate, which gives an empty result for events that do not
 * count. The translator remembers which fingers are down, so the order of events within a test
 * matters.
 */
#include "platform/display/event_translator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/gl_window.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using engine::TouchEvent;

class EventTranslatorTest : public testing::Test {
 protected:
  VideoSystem video{VideoSystem::Output::Offscreen};
  EventTranslator translator;
};

SDL_Event Click(Uint32 device, Uint8 button) {
  return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = device, .button = button, .x = 10, .y = 20}};
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 1) {
  return {.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = 0.25f, .y = 0.25f}};
}

TEST_F(EventTranslatorTest, TheLeftButtonIsTheFirstFingerInPixelsFromTheBottom) {
  translator.points = {100, 200};
  translator.pixels = {200, 400};
  const auto touch = std::get<TouchEvent>(translator.Translate(Click(0, SDL_BUTTON_LEFT)).value());
  EXPECT_EQ(touch.finger, 0);
  // There are two pixels to a point and the middle of the clicked point counts: x = (10 + 0.5) * 2
  // = 21, y = 400 - (20 + 0.5) * 2 = 359.
  EXPECT_TRUE(Near(touch.position, {21, 359}));
  EXPECT_FALSE(translator.Translate(Click(0, SDL_BUTTON_RIGHT)));
}

TEST_F(EventTranslatorTest, EventsThatOnlyRepeatAnotherDeviceAreDropped) {
  // SDL marks mouse events made from touches, and touches made from the mouse, with these ids.
  // Taking them as well would count one press twice.
  EXPECT_FALSE(translator.Translate(Click(SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT)));
  EXPECT_FALSE(translator.Translate(Finger(SDL_FINGERDOWN, 5, SDL_MOUSE_TOUCHID)));
}

TEST_F(EventTranslatorTest, FingersKeepTheirNumbersAndReuseFreeOnes) {
  const auto number = [&](Uint32 type, SDL_FingerID finger) {
    return std::get<TouchEvent>(translator.Translate(Finger(type, finger)).value()).finger;
  };
  EXPECT_EQ(number(SDL_FINGERDOWN, 71), 0);
  EXPECT_EQ(number(SDL_FINGERDOWN, 72), 1);
  // Lifting finger 71 still reports number 0 and then frees it. Finger 72 keeps 1, and the next
  // new finger gets the lowest free number, 0.
  EXPECT_EQ(number(SDL_FINGERUP, 71), 0);
  EXPECT_EQ(number(SDL_FINGERMOTION, 72), 1);
  EXPECT_EQ(number(SDL_FINGERDOWN, 73), 0);
}

}  // namespace
}  // namespace platform
