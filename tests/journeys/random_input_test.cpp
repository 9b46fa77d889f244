/*
 * Drives the game with seeded random input, by turns careless play and blind pressing, and lets a
 * network cut, clock jump, screen change, pause or double press happen between the spells. After
 * each spell it calls ExpectNoDebts, and at the end a level must still be winnable. The choices
 * come from the seeded generator, so a failing seed can be run again. That rests on the second
 * test, which runs one script twice for each seed and expects the same final state.
 */
#include <sstream>

#include "journeys/journey_test.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace {

using namespace std::chrono_literals;

// The number of Career enumerators, so that a seed's remainder casts to one of them: seed 6 gives
// 2, AtTheWheel.
constexpr int kCareers = 4;
constexpr engine::Vec2i kScreens[] = {{540, 960}, {540, 1170}, {768, 1024}, {1080, 2400}, {900, 600}};
constexpr std::chrono::seconds kClockJumps[] = {90s, 13h, 25h, 24h * 400, -30h};

class RandomInput : public JourneyTest, public testing::WithParamInterface<int> {
 protected:
  RandomInput() : JourneyTest(GetParam()) {}

  template <class T, std::size_t N>
  T AnyOf(const T (&choices)[N]) {
    return choices[random.Range(0, static_cast<int>(N))];
  }

  /// One of the things that happen to a phone, or none.
  void Mishap() {
    SetNetwork(true);
    // The upper bound is left out, so 6 to 11 match no case: about half of the calls only bring
    // the network back.
    switch (random.Range(0, 12)) {
      case 0:
        return SetNetwork(false);
      case 1:
        return MoveClock(AnyOf(kClockJumps));
      case 2:
        setup.options.screen.size = AnyOf(kScreens);
        return Boot();
      case 3:
        // Changes the screen under the running game, where the case above boots it anew.
        screen.info = setup.options.screen.Describe(AnyOf(kScreens));
        return Frame();
      case 4:
        Send(engine::FocusEvent{false});
        Send(engine::PauseEvent{true});
        MoveClock(AnyOf(kClockJumps));
        Send(engine::PauseEvent{false});
        return Send(engine::FocusEvent{true});
      case 5:
        return PressTwoButtons();
    }
  }

  /// Both fingers are down before either is lifted.
  void PressTwoButtons() {
    const auto buttons = playtest::Pressables();
    if (buttons.empty()) return;
    const auto any = [&] { return buttons[random.Range(0, static_cast<int>(buttons.size()))].pixel; };
    const engine::Vec2 pixels[] = {any(), any()};
    for (const auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
      for (const int finger : {0, 1}) Send(engine::TouchEvent{finger, phase, pixels[finger]});
    }
  }
};

TEST_P(RandomInput, LeavesAGameThatCanBeWon) {
  Become(static_cast<Career>(GetParam() % kCareers));
  Boot();
  for (const double end = Elapsed() + ShortOrSoak(25, 600); Elapsed() < end && !HasFailure();) {
    const double spell = random.Range(1.f, 12.f);
    random.Value() < 0.3f ? PlayCarelessly(spell) : playtest::Monkey(*this, spell, random);
    ExpectNoDebts();
    Mishap();
  }
  SetNetwork(true);
  WinALevel();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInput, testing::Range(0, ShortOrSoak(kCareers, 20)));

using Repetition = LoggedTest;

TEST_F(Repetition, TheSameSeedAndScriptEndInTheSameState) {
  const auto finalState = [](std::uint32_t seed) {
    std::istringstream lines(fmt::format(
        "auto {0}\nmonkey {0}\nclock +90000\nrelaunch\nmonkey {0}\nauto {0}\nstate", ShortOrSoak(7, 150)));
    std::ostringstream output;
    playtest::Driver driver(seed);
    driver.Boot();
    playtest::Script(driver, output, seed).Run(lines);
    return output.str();
  };
  // Empty at first, so for the first seed the last check only asks for some output.
  std::string before;
  for (int seed = 1; seed <= ShortOrSoak(1, 4); ++seed) {
    const std::string state = finalState(seed);
    EXPECT_EQ(finalState(seed), state);
    EXPECT_NE(std::exchange(before, state), state) << "Another seed is another run";
  }
}

}  // namespace
