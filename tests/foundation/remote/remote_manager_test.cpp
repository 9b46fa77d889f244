/*
 * Checks the values the game reads from its remote configuration, and the built-in ones that
 * replace texts it cannot use. SetRemote supplies the texts and Reload starts a new scene, after
 * which the manager reads them afresh. A table pairs the numeric keys with the bad texts they
 * still accept, and one test runs every key against every text.
 */
#include "foundation/remote/remote_manager.h"

#include <map>

#include <fmt/format.h>

#include "foundation/foundation_test.h"
#include "foundation/state/pref_manager.h"

namespace {

using RemoteManagerTest = FoundationTest;

TEST_F(RemoteManagerTest, TheBuiltInListsAllParse) {
  const RemoteManager& remote = RemoteManager::Instance();
  EXPECT_EQ(remote.GetButtonActivationLevel(UIButtonType::Spin), 4);
  EXPECT_EQ(remote.GetOfferRemoteData(OfferType::AutoTap),
            (OfferRemoteData{OfferType::AutoTap, 45, 45, 1, true}));
  EXPECT_FALSE(remote.GetOfferRemoteData(OfferType::None));
  EXPECT_EQ(remote.OfferActivationFunnel().size(), 4u);
  EXPECT_EQ(remote.IncrementButtonFunnel().size(), 3u);
  EXPECT_EQ(remote.InventoryFunnel().size(), 12u);
  // The last of the 30 entries.
  EXPECT_EQ(remote.LevelDifficultyFunnel().at(29), (LevelDifficultyElement{30000, 30}));
  EXPECT_EQ(remote.SpinPanelFunnel(), (std::vector{25, 50, 100, 250, 500}));
  EXPECT_FALSE(log.Contains("unusable"));

  EXPECT_EQ(remote.RWOfferActivationTime(), 90);
  // This value depends on saved progress as well: the same manager gives 80 as soon as the key is
  // set, without a reload.
  PrefManager::SetActivationKey("first_rw_offer_activated");
  EXPECT_EQ(remote.RWOfferActivationTime(), 80);
}

TEST_F(RemoteManagerTest, WagonStepsAddUp) {
  const RemoteManager& remote = RemoteManager::Instance();
  for (const auto& [buttonLevel, step] :
       {std::pair<int, AddWagonRemoteFunnel>{0, {1, 0}}, {20, {1, 20}}, {21, {2, 40}}, {120, {6, 120}}}) {
    EXPECT_EQ(remote.GetWagonRemoteData(buttonLevel), step) << buttonLevel;
  }
  // One level past the last step there is no data. This overload takes the level from the saved
  // preferences.
  PrefManager::SetIncrementButtonLevel(IncrementButtonType::AddWagon, 121);
  EXPECT_FALSE(remote.GetWagonRemoteData(IncrementButtonType::AddWagon));
}

TEST_F(RemoteManagerTest, ValuesAreReadOnceInEachScene) {
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 15);
  SetRemote({{"max_wagon_count", "9"}, {"spin_panel_money_funnel", "1-2"}});
  // The new texts are in place but the scene has not changed, so the old value must hold.
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 15);
  Reload();
  EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 9);
  EXPECT_EQ(RemoteManager::Instance().SpinPanelFunnel(), (std::vector{1, 2}));
}

/// Texts that a remote configuration might hold by mistake.
constexpr const char* kHostileTexts[] = {"",    "-1",  "-1e9", "1e9",    "1e30",        "1000000000",
                                         "NaN", "inf", "0",    "twelve", "-2147483648", "3e38"};

using Accepted = std::map<std::string, double>;

/// A delay below zero is no delay, and a banner of no height is none.
const Accepted kNotPositive{{"-1", -1}, {"-1e9", -1e9}, {"0", 0}, {"-2147483648", -2147483648.f}};

/// Whatever a whole number does, play goes on.
const Accepted kAnyWhole{{"-1", -1}, {"1000000000", 1e9}, {"0", 0}, {"-2147483648", -2147483648.}};

// The getters differ in return type. Passing each as a template argument gives plain functions of
// one type, which fit in a table.
template <auto Getter>
double Read(const RemoteManager& remote) {
  return (remote.*Getter)();
}

/// One key, and what it gives for each hostile text that it accepts. Every other one gives the built-in
/// value.
struct KeyRange {
  const char* key;
  double (*read)(const RemoteManager&);
  // Written as a float where the getter returns one: 0.1f and 0.1 differ once widened to double.
  double builtIn;
  bool whole;  ///< Read as an integer, not as a float.
  Accepted accepted;
};

// The shared maps are copied into this table while it is initialized, so they have to be defined
// above it. Integer keys refuse "1e9" but may accept "1000000000", since an exponent is not part
// of a whole number. An accepted map lists what passes, so a text missing from it expects the
// built-in value and a warning.
const KeyRange kRanges[] = {
    {"game_end_panel_wait_time", Read<&RemoteManager::GameEndPanelWaitTime>, 0.1f, false, kNotPositive},
    {"no_thanks_delay", Read<&RemoteManager::OfferNoThanksDelay>, 2, false, kNotPositive},
    {"banner_high_phone", Read<&RemoteManager::BannerHighPhone>, 3.3f, false, kNotPositive},
    {"banner_low_phone", Read<&RemoteManager::BannerLowPhone>, 3.1f, false, kNotPositive},
    {"banner_ipad_phone", Read<&RemoteManager::BannerIPad>, 2.5f, false, kNotPositive},
    {"rw_income_multiplier", Read<&RemoteManager::IncomeMultiplierRW>, 1.75f, false, {{"0", 0}}},
    {"tap_amount_multiplier", Read<&RemoteManager::TapAmountMultiplier>, 2, false, {{"0", 0}}},
    {"camera_rotate_speed",
     Read<&RemoteManager::CameraRotateSpeed>,
     80,
     false,
     {{"-1", -1},
      {"-1e9", -1e9},
      {"1e9", 1e9},
      {"1e30", 1e30f},
      {"1000000000", 1e9},
      {"0", 0},
      {"-2147483648", -2147483648.f}}},
    {"merge_count", Read<&RemoteManager::MergeCount>, 2, true, {{"1000000000", 1e9}}},
    {"rw_offer_first_activation_time",
     Read<&RemoteManager::RWOfferActivationTime>,
     90,
     true,
     {{"1000000000", 1e9}}},
    {"brick_bonus_count", Read<&RemoteManager::BrickBonusCount>, 10, true, {{"1000000000", 1e9}, {"0", 0}}},
    {"max_wagon_count", Read<&RemoteManager::MaxWagonCount>, 15, true, kAnyWhole},
    {"brick_earn_divider", Read<&RemoteManager::BrickEarnDivider>, 6, true, kAnyWhole},
    {"brick_fly_percent", Read<&RemoteManager::BrickFlyPercent>, 0.2f, false, kNotPositive},
    {"rocket_damage", Read<&RemoteManager::RocketDamage>, 50, true, {{"1000000000", 1e9}, {"0", 0}}},
};

TEST_F(RemoteManagerTest, ANumberOutsideTheRangeInWhichTheGameWorksGivesTheBuiltInValueWithOneWarning) {
  for (const KeyRange& range : kRanges) {
    for (const std::string text : kHostileTexts) {
      SCOPED_TRACE(fmt::format("\"{}\" = \"{}\"", range.key, text));
      // One bad text for one key at a time, so a warning can be traced to its pair.
      SetRemote({{range.key, text.c_str()}});
      Reload();
      const auto accepted = range.accepted.find(text);
      // The expected values here fit a float exactly, even 1000000000. A new integer above
      // 16777216 might be rounded by the casts below.
      const double expected = accepted != range.accepted.end() ? accepted->second : range.builtIn;
      EXPECT_EQ(range.read(RemoteManager::Instance()), static_cast<float>(expected));

      // A second scene reads the same text again. The value must hold, and the warning must still
      // have been logged just once.
      Reload();
      EXPECT_EQ(range.read(RemoteManager::Instance()), static_cast<float>(expected)) << "In the next scene";
      const std::string warning = fmt::format(R"("{}" of "{}" is unusable)", text, range.key);
      // The warning names both text and key, so messages from earlier rounds do not add to this
      // count.
      EXPECT_EQ(log.Count(warning), accepted == range.accepted.end() ? 1 : 0);
    }
  }
}

TEST_F(RemoteManagerTest, ATextThatIsNoValueOfItsKindGivesTheBuiltInValueWithOneWarning) {
  // Flags take neither numbers nor words like "yes", and nothing may follow the word itself.
  for (const char* text : {"", "yes", "1", "True!"}) {
    SetRemote({{"interstitial_active", "false"}, {"daily_gift_panel_active", text}});
    Reload();
    // Shows that the texts were read: this key gives its remote value while its neighbour falls
    // back on the built-in one.
    EXPECT_FALSE(RemoteManager::Instance().InterstitialActive());
    EXPECT_TRUE(RemoteManager::Instance().DailyGiftPanelActive()) << text;
    EXPECT_EQ(log.Count(fmt::format(R"("{}" of "daily_gift_panel_active" is unusable)", text)), 1);
  }
}

TEST_F(RemoteManagerTest, AWaitOfUpToAMinuteAndABannerThatLeavesTheControlsFreeAreKept) {
  // Values on both sides of the limits: 60 is kept while 60.5 gives the built-in 2, and a height
  // of 3.6 is kept while 3.7 gives the built-in 2.5.
  SetRemote({{"game_end_panel_wait_time", "60"},
             {"no_thanks_delay", "60.5"},
             {"banner_high_phone", "3.6"},
             {"banner_ipad_phone", "3.7"}});
  const RemoteManager& remote = RemoteManager::Instance();
  EXPECT_EQ(remote.GameEndPanelWaitTime(), 60);
  EXPECT_EQ(remote.OfferNoThanksDelay(), 2);
  EXPECT_EQ(remote.BannerHighPhone(), 3.6f);
  EXPECT_EQ(remote.BannerIPad(), 2.5f);
}

}  // namespace
