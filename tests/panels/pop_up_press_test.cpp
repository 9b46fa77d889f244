/*
 * Taps controls as soon as they appear and checks that they take no press until they have settled.
 * One test repeats this for a table of controls: a row brings its control up, quick taps follow
 * it, and snapshots taken before and after show whether a tap got through. The others cover the
 * wheel, the HUD, presses that began before a pop-up opened and the tutorial window.
 */
#include <functional>

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast.h"
#include "engine/ui/settling.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "panels/inventory/inventory_element_scriptable.h"
#include "support/game_test.h"

namespace {

using engine::TouchPhase;

void OpenOfferPopUp() { ActionManager::ActivateRWOfferPanel(OfferType::Income, {}); }

/// Presses that a finger makes at once, without waiting for what it lands on to settle.
class FastFingerTest : public GameTest, public engine::Tracked {
 protected:
  FastFingerTest() { SkipIntroductions(); }

  // Counts the requests for an advertisement once the game is up, whatever comes of them.
  void Launch() {
    GameTest::Launch();
    ActionManager::ShowRewardedAd.Add(this, [this](auto, auto, bool) { ++adsAsked; });
  }

  void Finger(TouchPhase phase, engine::Vec2 pixel, int finger = 0) {
    Send(engine::TouchEvent{finger, phase, pixel});
  }

  void QuickTap(engine::Vec2 pixel) {
    Finger(TouchPhase::Began, pixel);
    Finger(TouchPhase::Ended, pixel);
  }

  // Needs a control with a point that can be touched at this moment, as the optional is
  // dereferenced unchecked.
  static engine::Vec2 PixelOf(std::string_view name) { return *playtest::TouchPoint(Find(name)); }

  int adsAsked = 0;  ///< Rewarded advertisements asked for.
};

/// What a press can change.
struct Ledger {
  // Now() fills the fields by position, and several share a type, so a change of order here has to
  // be made there too.
  int money = 0;
  int gems = 0;
  int tickets = 0;
  int spins = 0;
  int level = 0;
  int adsAsked = 0;
  std::size_t wagons = 0;
  bool paused = false;
  bool shown = false;  ///< The control itself.

  bool operator==(const Ledger&) const = default;
};

void PrintTo(const Ledger& l, std::ostream* out) {
  *out << fmt::format("money {}, gems {}, tickets {}, spins {}, level {}, ads {}, wagons {}, paused {}",
                      l.money, l.gems, l.tickets, l.spins, l.level, l.adsAsked, l.wagons, l.paused);
}

// Declared ahead because a row's function takes the test, while the test takes a row as its
// parameter.
class AppearingControlTest;

/// A control that the game brings up, and what brings it up.
struct Appearing {
  const char* name;
  const char* control;
  int level;
  // A plain function pointer, so a lambda in the table cannot capture and gets the test as its
  // argument.
  void (*bringUp)(AppearingControlTest&);
};

void PrintTo(const Appearing& row, std::ostream* out) { *out << row.name; }

class AppearingControlTest : public FastFingerTest, public testing::WithParamInterface<Appearing> {
 public:
  AppearingControlTest() { setup.prefs["Level"] = GetParam().level; }

  Ledger Now() const {
    return {PrefManager::GetMoney(),
            PrefManager::GetGem(),
            PrefManager::AdvertisementTicket(),
            PrefManager::AllTimeSpinCount(),
            PrefManager::GetLevel(),
            adsAsked,
            SaveSystemController::GetAllPurchasedTrains().at(0)->wagonSaveData.size(),
            engine::time::Scale() == 0,
            IsVisible(GetParam().control)};
  }

  void PressSettled(std::string_view name) { PressWhenReady(name); }
  void Pass(double seconds) { Wait(seconds); }

 protected:
  /// Whether a press there would reach the control, were it not for its settling.
  static bool Reaches(engine::Vec2 pixel, const engine::SceneObject& control) {
    // A control without a button can be reached too, but a button that is switched off cannot.
    // Leaving the settling out tells when a tap fails for that reason alone.
    const auto button = control.GetComponent<engine::Button>();
    return playtest::Touches(pixel, control) && engine::ui::IsInteractable(control) &&
           (!button || button->interactable);
  }
};

void PressPlay(AppearingControlTest& test) { test.PressSettled("Play"); }

void OpenFirstCard(AppearingControlTest& test) {
  PressPlay(test);
  test.Pass(1);
  PrefManager::SetIsCardPanelActive(false);
  // The building may be inactive at this point, so the search includes those.
  ActionManager::OpenCardPanel(engine::FindComponent<BuildingController>(engine::Inactive::Include),
                               ActionManager::GetInventoryElementScriptable(InventoryElementType::Damage));
}

void WinTheLevel(AppearingControlTest& test) {
  PressPlay(test);
  test.Pass(1);
  ActionManager::GameEnd(true);
}

void ShowAdvertisement(AppearingControlTest& test) {
  test.Pass(4.2);  // The first one has loaded.
  ActionManager::ShowRewardedAd({}, {}, /*useADTicketIfAvailable=*/false);
}

// Pressing a control listed here has to change something in the Ledger, or the last check of the
// test fails.
const Appearing kAppearing[] = {
    {"UpgradeRow", "AddWagon", 2, PressPlay},
    {"OfferRow", "IncomeOffer", 2, PressPlay},
    {"OfferPopUp", "Accept", 2, [](AppearingControlTest&) { OpenOfferPopUp(); }},
    {"WheelSpin", "AdSpin", 4, [](AppearingControlTest& test) { test.PressSettled("Wheel"); }},
    {"FreeSpinFromTheMenu", "FreeSpin", 3,
     [](AppearingControlTest&) {
       PrefManager::SetAllTimeSpinCount(0);
       ActionManager::OnSpinPanelStatusChanged(CallbackStatus::Start, false);
     }},
    {"Shop", "Tip/Buy", 2, [](AppearingControlTest& test) { test.PressSettled("Shop"); }},
    {"CardReveal", "CardPanel/Continue", 2, OpenFirstCard},
    {"WinPanelsNext", "Next", 2, WinTheLevel},
    {"Advertisement", "AdSkip", 2, ShowAdvertisement},
};

TEST_P(AppearingControlTest, TakesNoQuickTapUntilItHasSettledAndThenAnswers) {
  constexpr double kTapGap = 0.1;
  Launch();
  PrefManager::SetMoney(10'000);
  Wait(1);

  GetParam().bringUp(*this);
  const char* const name = GetParam().control;
  Until([name] { return IsVisible(name); }, 5);
  // Taken after the control shows, as its visibility is part of the ledger.
  const Ledger before = Now();
  // The finger taps where the control is as quickly as a player can, from the moment it shows.
  std::optional<double> reached;
  // The settling is timed from the first tap that would have reached the control, not from its
  // appearance, and the taps stop about 0.05 seconds short of the end. A tap that gets through by
  // then changes the ledger.
  for (const double shown = Elapsed();
       !reached || Elapsed() - *reached < engine::ui::kSettleSeconds - 0.05;) {
    const engine::SceneObject& control = Find(name);
    if (const auto pixel = playtest::TouchPoint(control)) {
      if (!reached && Reaches(*pixel, control)) reached = Elapsed();
      QuickTap(*pixel);
    }
    // A quick tap sends two events, a frame each, so taps start 0.1 seconds apart.
    Wait(kTapGap - 2 * kFrame);
    ASSERT_LT(Elapsed() - shown, 5) << "a press never reached it";
  }
  EXPECT_EQ(Now(), before);

  PressWhenReady(name, kReaction);
  Wait(0.5);
  EXPECT_NE(Now(), before) << "a press once it has settled";
}

INSTANTIATE_TEST_SUITE_P(, AppearingControlTest, testing::ValuesIn(kAppearing),
                         [](const auto& info) { return info.param.name; });

TEST_F(FastFingerTest, TheWheelOpeningForTheFirstSpinTurnsOnceWhateverTheFingerDoes) {
  setup.prefs["Level"] = 4;
  setup.prefs["spin_count"] = 0;
  Launch();
  Until([] { return IsVisible("FreeSpin"); });
  // Kept from before the first tap, so the finger stays on this spot whatever replaces the button
  // there; a request for an advertisement would be counted.
  const engine::Vec2 spin = PixelOf("FreeSpin");
  for (int tap = 0; tap < 20; ++tap) {
    QuickTap(spin);
    QuickTap(PixelOf("Corner/Close"));
    Wait(0.1);
  }
  EXPECT_EQ(PrefManager::AllTimeSpinCount(), 1);
  EXPECT_EQ(adsAsked, 0);
  EXPECT_TRUE(IsVisible("Corner/Close")) << "the wheel was not closed under the finger";
}

TEST_F(FastFingerTest, TheHudAnswersAtOnceWhatEverAppearsElsewhere) {
  Launch();
  // Lets the HUD settle first, so the gear shows whether new controls hold up those that were
  // there before.
  Wait(engine::ui::kSettleSeconds);
  PressWhenReady("Play");
  QuickTap(PixelOf("Settings"));
  EXPECT_TRUE(IsVisible("SettingsPanel/Panel")) << "the gear answers while the run's controls appear";
}

TEST_F(FastFingerTest, APressThatBeganBeforeThePopUpWasShownNeverActivatesIt) {
  constexpr double kUntilDeclinable = 2.5;
  setup.remoteKeys.emplace_back("rw_offer_data", "Income_45_1.5_2_0");  // Paid for, so it can be declined.
  Launch();
  OpenOfferPopUp();
  Wait(kUntilDeclinable);
  const engine::Vec2 accept = PixelOf("Accept");
  Tap("NoThanks");

  // A finger on the town when the pop-up opens under it.
  Finger(TouchPhase::Began, accept);
  OpenOfferPopUp();
  // By now Accept has settled, so the release counts for nothing because the press began before
  // the pop-up was there.
  Wait(kUntilDeclinable);
  Finger(TouchPhase::Ended, accept);
  EXPECT_EQ(adsAsked, 0);

  // A finger on Accept while a second one declines, and the pop-up opens again under the first.
  Finger(TouchPhase::Began, accept);
  // Finger 1 declines while finger 0 stays down on Accept, so the later release meets the same
  // button shown anew.
  Finger(TouchPhase::Began, PixelOf("NoThanks"), 1);
  Finger(TouchPhase::Ended, PixelOf("NoThanks"), 1);
  EXPECT_FALSE(IsVisible("Accept"));
  OpenOfferPopUp();
  Wait(1);
  Finger(TouchPhase::Ended, accept);
  EXPECT_EQ(adsAsked, 0) << "the same button, shown again under the finger";

  // A whole tap on the same pixel does count, which shows that the place was right and the button
  // ready.
  QuickTap(accept);
  EXPECT_EQ(adsAsked, 1);
}

using TutorialPressTest = GameTest;

// Built on GameTest itself, because FastFingerTest skips the introductions that bring up this
// window.
TEST_F(TutorialPressTest, AStepsWindowTakesNoPressUntilItHasSettled) {
  Launch();
  PressWhenReady("Claim");
  PressWhenReady("Play");
  Until([] { return IsVisible("TutorialWindow"); });
  const double shown = Elapsed();
  EXPECT_FALSE(CanPress("TutorialWindow"));
  EXPECT_TRUE(CanPressSoon("TutorialWindow"));
  EXPECT_GE(Elapsed() - shown, engine::ui::kSettleSeconds - 1e-6);
}

}  // namespace
