/*
 * Fills a span of the driver's time with random input: each round aims at a pixel, makes one
 * gesture and rests. Every choice is drawn from the caller's generator, so the sequence of draws
 * matters to a repeatable run.
 */
#include "playtest/monkey.h"

#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr float kShareOnButtons = 0.8f;
constexpr float kShareOfTaps = 0.8f;
constexpr float kShareOfHolds = 0.1f;  // The rest are drags.
constexpr float kLongestGesture = 0.8f;
constexpr float kLongestRest = 0.5f;

engine::Vec2 Anywhere(engine::RandomGenerator& random) {
  const engine::ScreenInfo screen = engine::CurrentScreen();
  return {random.Range(0, screen.width), random.Range(0, screen.height)};
}

engine::Vec2 Aim(engine::RandomGenerator& random) {
  const std::vector<Pressable> buttons = Pressables();
  // With no buttons the share is not drawn at all, because `||` stops at the first test.
  if (buttons.empty() || random.Value() >= kShareOnButtons) return Anywhere(random);
  return buttons[random.Range(0, static_cast<int>(buttons.size()))].pixel;
}

}  // namespace

void Monkey(Driver& driver, double seconds, engine::RandomGenerator& random) {
  const double end = driver.Elapsed() + seconds;
  // Tested only between rounds, so the last gesture and rest may run past the end.
  while (driver.Elapsed() < end) {
    const engine::Vec2 pixel = Aim(random);
    const float gesture = random.Value();
    const float length = random.Range(0.f, kLongestGesture);
    if (gesture < kShareOfTaps) {
      driver.Tap(pixel);
    } else if (gesture < kShareOfTaps + kShareOfHolds) {
      driver.Hold(pixel, length);
    } else {
      driver.Drag(pixel, Anywhere(random), length);
    }
    // Squared, so that many rests are too short for an animation to end.
    const float rest = random.Value();
    // A draw of 0.5 rests 0.125 seconds, not 0.25.
    driver.Wait(rest * rest * kLongestRest);
  }
}

}  // namespace playtest
