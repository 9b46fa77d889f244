/*
 * Runs the rewarded offers by button, by pop-up and by drop item timer, with remote keys that
 * shorten their times to a few seconds. A test adds its keys and saved values first and then
 * starts a run, because they belong to the setup of the game. After that it answers pop-ups as
 * they come and compares the active offers, the pause, the tickets and the analytics log. Offers
 * last for a time of play, so a pause stretches them.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "foundation/remote/offer_panel_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/offers/drop_item_timer.h"
#include "support/game_test.h"

namespace {

using Offers = std::vector<OfferType>;
using enum OfferType;

constexpr double kSlack = 0.1;

class OffersTest : public GameTest, public engine::Tracked {
 protected:
  OffersTest() {
    // Pieces that outlast every test.
    Remote("level_difficulty_funnel", "1000000,1");
  }

  void Remote(std::string key, std::string value) { setup.remoteKeys.emplace_back(key, value); }

  void QuickPopUps() {
    Remote("rw_offer_first_activation_time", "3");
    Remote("rw_offer_loop_activation_time", "2");
    Remote("offer_game_start_wait_time", "2");
  }

  // Returns when Accept shows, which is before it can be pressed; Answer waits for that.
  double SecondsUntilPopUp() {
    const double began = Elapsed();
    Until("Accept");
    return Elapsed() - began;
  }

  void Answer(std::string_view button) {
    Until([&] { return CanPress(button); });
    Tap(button);
  }

  static std::string Title() { return TextOf("OfferPopUp/Panel/Ribbon"); }
  static bool Paused() { return engine::time::Scale() == 0; }

  // Searches the whole log for a part of its text, so it tells neither when nor how often an event
  // was written.
  static bool WasReported(std::string_view event) {
    return platform::Current().files.Read("analytics.jsonl").find(event) != std::string::npos;
  }
};

TEST_F(OffersTest, ATicketBuysEachOfferWhichRunsForItsTimeOfPlay) {
  Remote("rw_offer_data",
         "AutoTap_3_1_3_1,Income_3_1.5_2_1,GoldenGun_3_1.5_2_1,DamageBoost_3_1.5_2_1,Airstrike_3_1.5_2_1");
  // One ticket more than the five offers cost, so the refused tap further down can be seen to cost
  // nothing.
  setup.prefs["ad_ticket"] = 6;
  StartRun();
  int counted = 0;
  ActionManager::UpdateAchievementData.Add(
      this, [&](AchievementType type, float) { counted += type == AchievementType::UseOffer; });
  const Offers all{AutoTap, Income, GoldenGun, DamageBoost, Airstrike};
  EXPECT_TRUE(IsVisible("IncomeOffer/Face/TicketSign"));
  for (const OfferType offer : all) Tap(engine::EnumName(offer) + "Offer");
  EXPECT_EQ(ActionManager::ActiveOffers(), all);
  EXPECT_EQ(counted, 5);
  EXPECT_TRUE(WasReported("rw_offer_ui_GoldenGun_ticket"));
  EXPECT_FALSE(IsVisible("IncomeOffer/Face/TicketSign"));

  Tap("IncomeOffer");
  Wait(0.3);
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Wait for active offer!"), 1);
  EXPECT_EQ(PrefManager::AdvertisementTicket(), 1);
  PrefManager::SetAdvertisementTicket(0);

  // These 4 paused seconds must not count. About 0.3 + 2 = 2.3 of the 3 seconds of play have
  // passed at the next check, and 3.3 at the last one.
  ActionManager::ChangeTimeScaleStatus(true);
  Wait(4);
  ActionManager::ChangeTimeScaleStatus(false);
  Wait(2);
  EXPECT_EQ(ActionManager::ActiveOffers(), all);
  EXPECT_TRUE(IsVisible("IncomeOffer/Face/Countdown"));
  EXPECT_FALSE(IsVisible("IncomeOffer/Face/AdSign"));
  Wait(1);
  EXPECT_EQ(ActionManager::ActiveOffers(), Offers{});
  EXPECT_FALSE(IsVisible("IncomeOffer/Face/Countdown"));
  EXPECT_TRUE(IsVisible("IncomeOffer/Face/AdSign"));
}

TEST_F(OffersTest, OffersWithoutATimeOrARecordNeverRun) {
  Remote("rw_offer_data", "Income_0_1.5_1_1");
  setup.prefs["ad_ticket"] = 1;
  StartRun();
  Offers completed;
  ActionManager::OnRWOfferCompleted.Add(this, [&](OfferType offer) { completed.push_back(offer); });
  Tap("IncomeOffer");
  // A time of 0 completes the offer at once without its becoming active.
  EXPECT_EQ(completed, Offers{Income});
  EXPECT_EQ(ActionManager::ActiveOffers(), Offers{});
  EXPECT_FALSE(IsVisible("GoldenGunOffer"));

  // A text that names a multiplier must also do without one.
  ActionManager::ActivateRWOfferPanel(Income, {});
  EXPECT_TRUE(IsVisible("Accept"));
}

TEST_F(OffersTest, ButtonsWaitForTheTutorialsAndShowAnOfferBegunMeanwhile) {
  SkipIntroductions();
  Launch();
  Wait(1);
  EXPECT_FALSE(IsVisible("IncomeOffer"));
  // Keeps the tutorials unfinished, so the offer begins while its button is still hidden and the
  // button must catch up later.
  ActionManager::AllTutorialsCompleted.Set(this, [] { return false; });
  Tap("Play");
  ActionManager::OnRWOfferActivated(Income);
  Wait(1);
  EXPECT_FALSE(IsVisible("IncomeOffer"));
  ActionManager::OnAllTutorialsCompleted();
  Wait(1);
  EXPECT_TRUE(IsVisible("IncomeOffer/Face/Countdown"));
  EXPECT_FALSE(IsVisible("GoldenGunOffer/Face/Countdown"));
}

TEST_F(OffersTest, ThePopUpIsFreeOnceAndThenPaidOrRefused) {
  QuickPopUps();
  Remote("offer_activation_funnel", "RW_Income");
  Remote("rw_offer_data", "Income_1_1.5_2_1");
  StartRun();
  EXPECT_NEAR(SecondsUntilPopUp(), 2, kSlack);
  EXPECT_FALSE(CanPress("Accept")) << "not while it opens";
  // Long enough for NoThanks to appear on a paid pop-up; a free one does not offer it.
  Wait(3);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(TextOf("OfferPopUp/Panel/Description"), "Every piece pays x2 for 1 seconds!");
  EXPECT_FALSE(IsVisible("NoThanks"));
  Tap("Accept");
  EXPECT_EQ(ActionManager::ActiveOffers(), Offers{Income});
  EXPECT_TRUE(WasReported("rw_offer_ffree_Income"));

  // The offer ran for 1 second and is over before this pop-up is due, so the funnel's single entry
  // can come up again.
  EXPECT_NEAR(SecondsUntilPopUp(), 2, kSlack);
  Wait(1.8);
  EXPECT_FALSE(CanPress("NoThanks"));
  Answer("NoThanks");
  EXPECT_FALSE(Paused());
  EXPECT_EQ(ActionManager::ActiveOffers(), Offers{});

  Answer("Accept");
  // A skipped advertisement gives no reward and leaves the pop-up open and the game paused; the
  // one left through AdClose starts the offer.
  Answer("AdSkip");
  Frame();
  EXPECT_TRUE(Paused() && CanPressSoon("Accept"));
  Answer("Accept");
  Answer("AdClose");
  Frame();
  EXPECT_FALSE(Paused() || IsVisible("Accept"));
  EXPECT_EQ(ActionManager::ActiveOffers(), Offers{Income});
  EXPECT_TRUE(WasReported("rw_offer_panel_Income_rw"));
}

TEST_F(OffersTest, TheFunnelPutsNewOffersFirstAndSkipsRunningAndOwnedOnes) {
  QuickPopUps();
  // Income no longer counts as new, so Airstrike goes before it; AutoTap is owned and GoldenGun is
  // running, so both are passed over.
  setup.prefs["Income"] = "true";
  setup.prefs["offer_timer_pkey"] = 3;
  StartRun();
  ActionManager::OnShopItemActivated(ShopItemType::AutoTap);
  ActionManager::OnRWOfferActivated(GoldenGun);
  EXPECT_NEAR(SecondsUntilPopUp(), 1, kSlack) << "a level begins with some peace";
  EXPECT_EQ(Title(), "Airstrike");
  EXPECT_EQ(PrefManager::OfferActivatorIndex(), 2);
  Answer("Accept");

  // The hold outlasts the 2-second loop, yet no pop-up is there at its end: one follows a second
  // later.
  ActionManager::ControlOfferActivatorStatus(true);
  Wait(3);
  ActionManager::ControlOfferActivatorStatus(false);
  EXPECT_NEAR(SecondsUntilPopUp(), 1, kSlack);
  EXPECT_EQ(Title(), "Income Boost");
  PrefManager::SetAdvertisementTicket(1);
  Answer("Accept");

  Wait(2.5);
  EXPECT_FALSE(IsVisible("Accept")) << "all are running";
  EXPECT_EQ(PrefManager::OfferActivatorIndex(), 4);
}

TEST_F(OffersTest, AnEmptyFunnelPresentsNothing) {
  QuickPopUps();
  Remote("offer_activation_funnel", "RW_AutoTap");
  StartRun();
  ActionManager::OnShopItemActivated(ShopItemType::AutoTap);
  Wait(2.5);
  EXPECT_EQ(PrefManager::OfferActivatorIndex(), 1);
  EXPECT_FALSE(IsVisible("Accept"));
}

TEST_F(OffersTest, TheEndOfTheLevelClosesThePopUpAndReleasesNoOtherPause) {
  Remote("rw_offer_data", "Income_45_1.5_2_0");
  StartRun();
  // The test's own pause, on top of which the pop-up puts another. The end of the level must take
  // back the pop-up's alone, and a second end must not take back one more.
  ActionManager::ChangeTimeScaleStatus(true);
  ActionManager::ActivateRWOfferPanel(Income, {this, [](OfferActivationStatus) { ADD_FAILURE(); }});
  EXPECT_TRUE(OfferPanelUtils::HasActivationKey(Income)) << "it has no free use";
  ActionManager::GameEnd(true);
  EXPECT_FALSE(IsVisible("Accept"));
  ActionManager::GameEnd(true);
  EXPECT_TRUE(Paused());
  ActionManager::ChangeTimeScaleStatus(false);
  EXPECT_FALSE(Paused());
}

TEST_F(OffersTest, ADropItemTimerCompletesEachOfferOnce) {
  Remote("rw_offer_data", "Income_2_1.5_2_1,GoldenGun_2_1.5_2_1");
  StartRun();
  const auto makeImage = []() -> auto& {
    return engine::SceneObject::CreateRect("Dial").AddComponent<engine::Image>();
  };
  auto& timer = engine::SceneObject::Create("Timer").AddComponent<DropItemTimer>();
  timer.timerBG = makeImage();
  timer.timerFillImage = makeImage();
  Offers completed;
  ActionManager::OnRWOfferCompleted.Add(this, [&](OfferType offer) { completed.push_back(offer); });

  // AutoTap has no record and completes at once without disturbing Income. GoldenGun then takes
  // over the timer, which completes Income before its 2 seconds are up.
  for (const OfferType offer : {Income, AutoTap, GoldenGun}) timer.StartTimer(offer);
  Wait(1);
  EXPECT_EQ(completed, (Offers{AutoTap, Income}));
  // One of GoldenGun's 2 seconds has passed, so the dial is half full.
  EXPECT_NEAR(timer.timerFillImage->fillAmount, 0.5, 0.02);
  EXPECT_TRUE(timer.timerBG->Object().ActiveSelf() && timer.timerFillImage->sprite);
  Wait(1.1);
  EXPECT_EQ(completed, (Offers{AutoTap, Income, GoldenGun}));
  EXPECT_FALSE(timer.timerBG->Object().ActiveSelf());
}

}  // namespace
