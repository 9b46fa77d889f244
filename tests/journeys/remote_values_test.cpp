#include <array>
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "foundation/state/pref_manager.h"
#include "gameplay/level/rotate_controller.h"
#include "journeys/journey_test.h"
#include "playtest/auto_player.h"

namespace {

constexpr const char* kKeys[] = {
    "rate_us_request",
    "interstitial_first_time",
    "interstitial_time",
    "interstitial_active",
    "banner_high_phone",
    "banner_low_phone",
    "banner_ipad_phone",
    "no_thanks_delay",
    "offer_game_start_wait_time",
    "offer_activation_funnel",
    "rw_offer_data",
    "rw_offer_first_activation_time",
    "rw_offer_loop_activation_time",
    "rw_income_multiplier",
    "rw_damageboost_multiplier",
    "rw_goldengundamage_multiplier",
    "entitlement_income_multiplier",
    "entitlement_damage_multiplier",
    "daily_gift_panel_active",
    "daily_gift_panel_funnel",
    "achievement_panel_active",
    "achievement_panel_gift_multiplier",
    "achievement_panel_funnel",
    "free_rw_gift_panel_status",
    "free_rw_gift_funnel",
    "free_gift_panel_money_funnel",
    "spin_panel_money_funnel",
    "inventory_funnel",
    "ui_buttons_activation_funnel",
    "max_wagon_count",
    "merge_count",
    "tap_amount_multiplier",
    "add_wagon_level_funnel",
    "increment_btn_funnel",
    "level_difficulty_funnel",
    "loop_level_difficulty_multiplier",
    "game_end_panel_wait_time",
    "default_card_drop_rate",
    "drop_rate_shatter_count",
    "shatter_destroy_wait_time",
    "rocket_damage",
    "camera_rotate_speed",
    "helicopter_damage_multiplier",
    "helicopter_fire_rate",
    "brick_earn_divider",
    "brick_bonus_count",
    "brick_fly_percent",
    "collection_star_price_mult",
    "star_info_panel_price_data",
    "room_tutorial_level",
    "room_music_volume",
    "room_music_index",
    "level_funnel",
    "loop_level_funnel",
};

/// Texts that a remote configuration has held by mistake.
constexpr const char* kMistakes[] = {"",    "0",       "-1",    "-100000", "99999999999",
                                     "NaN", "garbage", "1;2;x", "[]"};

/// Those, and texts that no key can use, or only just.
const auto kBadTexts = [] {
  std::vector<const char*> texts(std::begin(kMistakes), std::end(kMistakes));
  texts.insert(texts.end(), {"-5", "-2147483648", "2147483647", "3e38",
                             "99999999999999999999999999999999999999999999", "_,-.;:[]{0}%s<b>\xff"});
  return texts;
}();

/// Each list in its own grammar, with # for its numbers.
const platform::RemoteTable kLists{
    {"rw_offer_data",
     "AutoTap_#_#_#_1,Income_#_#_#_1,GoldenGun_#_#_#_1,DamageBoost_#_#_#_1,Airstrike_#_#_#_1"},
    {"offer_activation_funnel", "RW_#,RW_Income"},
    {"inventory_funnel", "#,Damage,Damage"},
    {"achievement_panel_funnel", "#:#;#;[Money-#-Merge]"},
    {"free_rw_gift_funnel", "#:#;#;[Deal1-#-Deal2]"},
    {"free_gift_panel_money_funnel", "#-#-#"},
    {"spin_panel_money_funnel", "#-#-#-#-#"},
    {"ui_buttons_activation_funnel", "Shop_#,Spin_#,FreeGift_#,#_#"},
    {"add_wagon_level_funnel", "#.#_#.5"},
    {"increment_btn_funnel", "AddWagon_#,Merge_#,Speed_#,Income_#,#_2"},
    {"level_difficulty_funnel", "#,5_#,#"},
    {"level_difficulty_funnel", "5,#"},
    {"star_info_panel_price_data", "0.#-#.#-#"},
    {"star_info_panel_price_data", "0.1-2.#-5"}};

class RemoteValues : public JourneyTest, public testing::WithParamInterface<const char*> {
 protected:
  RemoteValues() {
    Become(Career::Advanced);
    setup.prefs["offer_timer_pkey"] = 85;  // An offer is about to pop up.
    Launch();
    Quit();
    std::filesystem::copy(DataFolder(), start.Path());
  }

  /// All keys at once; in a soak each one alone as well, since one bad value can hide another.
  void Survive(const platform::RemoteTable& keys) {
    SurviveTogether(keys);
    if (ShortOrSoak(true, false)) return;
    for (const auto& key : keys) SurviveTogether({key});
  }

 private:
  void SurviveTogether(const platform::RemoteTable& keys) {
    SCOPED_TRACE(testing::PrintToString(keys));
    RestoreFrom(start.Path());
    setup.remoteKeys = keys;
    Launch();
    playtest::AutoPlayer(*this).PlayFor(4);
    EXPECT_FALSE(CanPress("Play")) << "The run has begun";
    PlayCarelessly(ShortOrSoak(5, 25));
    ExpectNoDebts();
    EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
  }

  playtest::TemporaryFolder start;
};

TEST_P(RemoteValues, AsTheWholeOfAnyKey) {
  platform::RemoteTable keys;
  for (const char* key : kKeys) keys.emplace_back(key, GetParam());
  Survive(keys);
}

TEST_P(RemoteValues, AsTheNumbersOfAnyList) {
  platform::RemoteTable keys;
  for (const auto& [key, form] : kLists) {
    std::string text;
    for (const char letter : form) text += letter == '#' ? GetParam() : std::string(1, letter);
    keys.emplace_back(key, text);
  }
  Survive(keys);
}

INSTANTIATE_TEST_SUITE_P(BadTexts, RemoteValues, testing::ValuesIn(kBadTexts));

/// Each of those given to one key at a time, since one bad key can hide another; a new player's first levels
/// hold the tutorial and the first unlocks.
class OneRemoteKey : public JourneyTest, public testing::WithParamInterface<const char*> {};

TEST_P(OneRemoteKey, LeavesANewPlayerTheFirstFiveLevelsToWinAndWarnsOnceOfATextThatItRefuses) {
  constexpr int kLevels = 5;
  constexpr const char* kWarning = "is unusable";
  const playtest::TemporaryFolder nothing;
  for (const char* text : kMistakes) {
    SCOPED_TRACE(fmt::format("\"{}\" = \"{}\"", GetParam(), text));
    RestoreFrom(nothing.Path());
    setup.remoteKeys = {{GetParam(), text}};
    const int warnings = log.Count(kWarning);
    try {
      Launch();
      WinALevel();
      // A refused text gives way to the built-in value, and so to the game of a player without remote
      // values, whose first five levels the new player's journey wins. Only a text that is taken makes a
      // game of its own.
      const bool refused = log.Count(kWarning) > warnings;
      while (!refused && PrefManager::GetLevel() <= kLevels && !HasFailure()) WinALevel();
    } catch (const playtest::Failure& stuck) {
      ADD_FAILURE() << stuck.what();
    }
    EXPECT_LE(log.Count(kWarning) - warnings, 1) << "Each scene reads the values again, and warns no more";
    EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, OneRemoteKey, testing::ValuesIn(kKeys));

using HostileRemoteValues = GameTest;

TEST_F(HostileRemoteValues, StillLeaveTheFirstLevelToBeWon) {
  setup.remoteKeys = {
      {"level_funnel", "0"},        {"loop_level_funnel", "0"},     {"game_end_panel_wait_time", "1e9"},
      {"banner_high_phone", "1e9"}, {"banner_low_phone", "1e30"},   {"banner_ipad_phone", "1e30"},
      {"no_thanks_delay", "1e30"},  {"camera_rotate_speed", "3e38"}};
  // An offer that was taken before pops up early in the run, and only No Thanks declines it.
  setup.prefs = {{"offer_timer_pkey", 85}};
  for (const char* offer : {"AutoTap", "Income", "GoldenGun", "DamageBoost", "Airstrike"}) {
    setup.prefs[offer] = "true";
  }
  Boot();
  playtest::AutoPlayer(*this).PlayFor(10);
  ASSERT_TRUE(GameManager::Instance().ExecuteGame()) << "The run has not begun";
  Drag({100, 800}, {500, 900}, 0.3);
  const engine::Quat turn = The<RotateController>().Transform().Rotation();
  EXPECT_TRUE(std::ranges::all_of(std::array{turn.x, turn.y, turn.z, turn.w}, [](float q) {
    return std::isfinite(q);
  })) << "The town left the view";
  const playtest::LevelReport report = playtest::AutoPlayer(*this).PlayLevel();

  EXPECT_EQ(report.won, 1);
  EXPECT_EQ(PrefManager::GetLevel(), 2);
  EXPECT_GT(PrefManager::OfferActivatorIndex(), 0) << "No offer was declined";
  for (const auto& [key, text] : setup.remoteKeys) {
    EXPECT_TRUE(log.Contains(key)) << "No warning names " << key;
  }
  EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
}

}  // namespace
