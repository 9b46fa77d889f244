/*
 * Checks how the playtest command line becomes options, and how those options prepare a driver.
 * The tests cover both spellings of an option, the refusal of bad values, the precedence of
 * preferences and the density assumed when none is given.
 */
#include <gmock/gmock.h>

#include "playtest/playtest_options.h"

namespace {

using Arguments = std::vector<std::string>;

// Declare ties the option names to the fields of this local object, so parsing fills it in and the
// result is returned afterwards. A bad argument leaves as an exception.
playtest::PlaytestOptions Parse(const Arguments& arguments) {
  playtest::PlaytestOptions options;
  app::ParseCommandLine(arguments, options.Declare());
  return options;
}

TEST(Options, AreReadInBothForms) {
  const auto options = Parse({"--size", "768x1024", "--dpi=132", "--data-dir", "saves", "--seed", "7",
                              "--clock", "1970-01-02T00:01:02Z", "--pref", "Level=5",
                              "--pref=first_open=true", "--pref", "GameTime=\"90\""});
  const app::Options& game = options.setup.options;
  EXPECT_EQ(game.screen.Describe(game.screen.SizeOrDefault()), (engine::ScreenInfo{768, 1024, 132}));
  EXPECT_EQ(game.dataFolder, "saves");
  EXPECT_EQ(options.seed, 7u);
  // One day is 86400 seconds, and 00:01:02 adds 60 + 2 = 62.
  EXPECT_EQ(options.date.time_since_epoch(), std::chrono::seconds(86400 + 62));
  // An unquoted whole number becomes an integer, while true stays text. Quotes keep 90 as text
  // too, and do not become part of it.
  EXPECT_EQ(options.setup.prefs,
            (platform::PreferenceMap{{"Level", 5}, {"first_open", "true"}, {"GameTime", "90"}}));
}

TEST(Options, BadOnesAreRefusedByName) {
  // Some cases are well formed but impossible, such as 30 February or a number too large for 32
  // bits. In the data-dir case the next option must not be swallowed as the folder's name.
  const std::vector<Arguments> cases{{"--fullscreen"},
                                     {"stray"},
                                     {"--size"},
                                     {"--data-dir", "--dpi", "100"},
                                     {"--size", "540"},
                                     {"--size", "0x0"},
                                     {"--size", "540x1170x3"},
                                     {"--dpi", "nan"},
                                     {"--dpi", "-1"},
                                     {"--seed", "-1"},
                                     {"--clock", "2026-01-31"},
                                     {"--clock", "2026-02-30T10:00:00Z"},
                                     {"--pref", "Level"},
                                     {"--pref", "Money=99999999999"},
                                     {"--seen-introductions=yes"}};
  for (const Arguments& arguments : cases) {
    // The message must contain the first argument, which is the one at fault in each row, even
    // where other arguments follow it.
    EXPECT_THAT([&] { Parse(arguments); },
                testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr(arguments[0])))
        << arguments.back();
  }
}

TEST(Options, ASwitchSkipsTheIntroductionsAndAPrefStillWins) {
  playtest::Driver driver;
  Parse({"--pref", "tutorial_index=3"}).Prepare(driver);
  EXPECT_EQ(driver.setup.prefs, (platform::PreferenceMap{{"tutorial_index", 3}}));

  Parse({"--seen-introductions", "--pref", "tutorial_index=3", "--seed", "2"}).Prepare(driver);
  EXPECT_EQ(driver.setup.prefs.at("tutorial_index"), platform::PreferenceValue(3));
  // No argument names CardPanelActive, so it can only come from the switch, while tutorial_index
  // keeps the 3 given by hand.
  EXPECT_EQ(driver.setup.prefs.at("CardPanelActive"), platform::PreferenceValue(1));
  EXPECT_EQ(driver.setup.remoteKeys.size(), 1u);
}

TEST(Options, WithoutADpiOnlyAWideWindowIsAsLargeAsATablet) {
  const auto inches = [](glm::ivec2 size) {
    // The diagonal in pixels divided by the density gives inches. For 600 by 800 the diagonal is
    // 1000, so exceeding 6.5 inches needs a density below about 154; for 540 by 1170 it is about
    // 1289, so staying under needs one above about 198.
    return glm::length(engine::Vec2(size)) / Parse({}).setup.options.screen.Describe(size).dpi;
  };
  EXPECT_LT(inches({540, 1170}), 6.5f);
  EXPECT_LT(inches({1080, 1920}), 6.5f);
  EXPECT_GT(inches({600, 800}), 6.5f);
}

}  // namespace
