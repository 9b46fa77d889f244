/*
 * Plays currency flights, counters, the speech balloon and the coin burst in a launched game. A
 * test starts a flight or sends a tap, lets time pass with Wait, then compares the stored balance,
 * the texts on screen or the number of icons in the air. The balance is set to 0 before the launch
 * and carries over between the rounds of a loop, so later rounds build on what earlier ones paid.
 */
#include "content/kit/widgets.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/hud/coin_animation.h"
#include "panels/hud/money_particle.h"
#include "panels/hud/speech_balloon.h"
#include "support/game_test.h"

namespace {

using engine::Vec3;

class CurrencyDisplayTest : public GameTest {
 protected:
  CurrencyDisplayTest() {
    SkipIntroductions();
    setup.prefs["Money"] = 0;
    Launch();
    Wait(0.5);
  }

  static engine::Transform& Icons() { return MoneyParticle::Instance()->Transform(); }

  static void Fly(CurrencyType currency, int amount, int count = -1, engine::Action<> onComplete = {}) {
    MoneyParticle::Instance()->StartCurrencyFly(currency, amount, Icons().Position(), 25, false, "test",
                                                count, std::move(onComplete));
  }
};

TEST_F(CurrencyDisplayTest, IconsLaunchThenArriveAndTheFirstOnePays) {
  // Holds the game paused, so the flights have to move on while the time scale is 0.
  ActionManager::ChangeTimeScaleStatus(true);
  struct Case {
    int amount, count, icons;
  };
  // An amount of 0 still sends one icon, 3 sends three and 250 sends seven, while an explicit 8 is
  // kept even for an amount of 1.
  for (const Case flight : {Case{0, -1, 1}, {3, -1, 3}, {250, -1, 7}, {1, 8, 8}}) {
    const int before = PrefManager::GetMoney();
    int launched = 0;
    // The callback runs while the icons are still in the air, and adding to the sum exposes a
    // second call: three icons would count as 6.
    Fly(CurrencyType::Money, flight.amount, flight.count,
        {Icons(), [&] { launched += Icons().ChildCount(); }});
    Wait(0.97);
    EXPECT_EQ(launched, flight.icons);
    EXPECT_EQ(PrefManager::GetMoney(), before);
    EXPECT_TRUE(
        Near(Icons().Child(0).Position(), Find("MoneyCounter/Face/Icon").Transform().Position(), 0.1f));
    // The first icon lands between 0.97 and 1.07 seconds and pays the whole amount; those behind
    // it must add nothing.
    Wait(0.1);
    EXPECT_EQ(PrefManager::GetMoney(), before + flight.amount);
    Wait(1);
    EXPECT_EQ(PrefManager::GetMoney(), before + flight.amount);
    EXPECT_EQ(Icons().ChildCount(), 0);
  }
}

TEST_F(CurrencyDisplayTest, AFlightCutShortPaysExactlyOnce) {
  const std::function<void()> restart = [] { GameManager::Instance().RestartLevel(); };
  const std::function<void()> quit = [this] { Launch(); };
  int expected = 0;
  for (const auto& interrupt : {restart, quit}) {
    // By the timing above, 0.5 seconds cuts the flights off before the first icon has landed and
    // 1.2 after it.
    for (const double seconds : {0.5, 1.2}) {
      Fly(CurrencyType::Money, 40);
      Fly(CurrencyType::Money, 2);
      Wait(seconds);
      interrupt();
      Wait(1.5);
      // The four rounds must reach 42, 84, 126 and 168: a lost payment falls short and a double
      // one overshoots.
      EXPECT_EQ(PrefManager::GetMoney(), expected += 42);
    }
  }
}

TEST_F(CurrencyDisplayTest, GiftsFlyByKindAndCompleteOnce) {
  const int gems = PrefManager::GetGem();
  int completions = 0;
  const MoneyParticle::Flight flight{.onComplete = {Icons(), [&] { ++completions; }}};
  const std::vector<GiftData> gifts{{GiftType::Money, 12345.9f}, {GiftType::Gem, 2}, {GiftType::NoAds, 1}};
  // The last gift, NoAds, has no currency to fly, so the call returns false and leaves the
  // callback alone, or completions would reach 2.
  EXPECT_FALSE(MoneyParticle::Instance()->FlyGifts(std::span(gifts).last(1), flight));
  EXPECT_TRUE(MoneyParticle::Instance()->FlyGifts(gifts, flight));
  Fly(CurrencyType::Gold, 5);  // It has no counter to fly to.
  PrefManager::SetBrickCount(1500);
  Wait(2);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(PrefManager::GetGold(), 5);
  // 12345.9 is cut off, not rounded, which would give 12.35K.
  EXPECT_EQ(TextOf("MoneyCounter"), "12.34K");
  EXPECT_EQ(TextOf("GemCounter"), std::to_string(gems + 2));
  EXPECT_EQ(TextOf("RoomBricks"), "1.5K");
}

TEST_F(CurrencyDisplayTest, AFlightCanStartInTheTown) {
  const Vec3 roof{4, 3, -2};
  MoneyParticle::Instance()->StartCurrencyFly(CurrencyType::Gem, 1, roof, 20, true, "test", 1);
  EXPECT_TRUE(Near(engine::ui::WorldToScreen(Icons(), Icons().Child(0).Position()),
                   engine::Vec2(engine::Camera::Main()->WorldToScreenPoint(roof)), 1));
}

TEST_F(CurrencyDisplayTest, CountersOpenTheirTabAndStayRaisedForEveryPanel) {
  std::vector<ShopTabButtonTypes> tabs;
  ActionManager::ActivateShopTab.Set(Icons(), [&](ShopTabButtonTypes tab) { tabs.push_back(tab); });
  for (const char* counter : {"MoneyCounter", "TicketCounter", "GemCounter"}) Tap(counter);
  using enum ShopTabButtonTypes;
  EXPECT_EQ(tabs, (std::vector{MoneyPacks, TicketPacks, GemPacks}));

  Tap("Settings");
  EXPECT_FALSE(CanPress("GemCounter"));
  // Requests to raise are counted: two up and one down leave one, so the counters stay above the
  // settings until the next down.
  for (const bool raise : {true, true, false}) ActionManager::ChangeCurrencyFieldsVisibilityPriority(raise);
  EXPECT_TRUE(CanPress("GemCounter"));
  ActionManager::ChangeCurrencyFieldsVisibilityPriority(false);
  EXPECT_FALSE(CanPress("GemCounter"));
}

TEST_F(CurrencyDisplayTest, TheBalloonOpensTowardsTheMiddleOncePerReference) {
  const auto& balloon = The<SpeechBalloon>();
  EXPECT_FALSE(IsVisible("SpeechBalloon"));
  for (const float side : {-1.f, 1.f}) {
    engine::Transform& card =
        content::Node(Find("Canvas"), "Card", {{side * 330, 0}, {200, 200}}).Transform();
    ActionManager::SetSpeechBalloon(card, {"Title", "First"});
    Wait(0.1);
    // While the balloon of this card is open, a new text for it is ignored. Closing forgets the
    // card, so Third is taken.
    ActionManager::SetSpeechBalloon(card, {"Title", "Second"});
    EXPECT_EQ(TextOf("SpeechBalloon"), "Title First");

    ActionManager::CloseSpeechBalloon();
    EXPECT_FALSE(IsVisible("SpeechBalloon"));
    ActionManager::SetSpeechBalloon(card, {"Title", "Third"});
    Wait(0.4);
    EXPECT_EQ(TextOf("SpeechBalloon"), "Title Third");
    // A card on the left, side -1, keeps the background at scale 1; one on the right mirrors it to
    // -1, so it opens towards the middle.
    EXPECT_EQ(balloon.balloonBG->LocalScale().x, -side);
    EXPECT_TRUE(Near(balloon.Transform().LocalScale(), Vec3(1)));
    EXPECT_TRUE(Near(balloon.Transform().Position(), card.Position()));
    const engine::Rect pixels = engine::ui::ScreenRect(balloon.RectTransform());
    EXPECT_TRUE(screen.info.safeArea.Contains(pixels.Min()) && screen.info.safeArea.Contains(pixels.Max()));
  }
}

TEST_F(CurrencyDisplayTest, ACoinBurstPaysMoneyWithItsLastCoinAndGoes) {
  const int tickets = PrefManager::AdvertisementTicket();
  // Money goes first: it brings the balance to 70, and the ticket round must leave it there.
  for (const auto& [prize, coins] : {std::pair(FlyPrizeType::Money, -1), {FlyPrizeType::Ticket, 9}}) {
    engine::SceneObject& root = content::Node(Find("Canvas"), "Burst");
    engine::SceneObject& points = content::Node(root, "CoinPoints");
    for (const float x : {-100.f, 0.f, 100.f}) content::Node(points, "Point", {.at = {x, 50}});
    const engine::Ref burst = &root.AddComponent<CoinAnimation>();
    burst->coinPrefab = burst->ticketPrefab = engine::Template::Rect("Coin", [](engine::SceneObject&) {});
    burst->coinTargetTransform = burst->ticketTargetTransform = Find("MoneyCounter").Transform();

    const int before = PrefManager::GetMoney();
    burst->AnimateCoin(Icons(), 70, prize, coins, 1);
    Wait(1);
    // Three points plus three coins make 6, for a count of -1 as well as for 9.
    EXPECT_EQ(points.Transform().ChildCount(), 6);
    EXPECT_EQ(PrefManager::GetMoney(), before);
    Until([&] { return !burst; }, 2);
    EXPECT_EQ(PrefManager::GetMoney(), 70);
  }
  EXPECT_EQ(PrefManager::AdvertisementTicket(), tickets);
}

}  // namespace
