#include <algorithm>

#include "engine/input/input.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/pref_manager.h"
#include "journeys/journey_test.h"

namespace {

/// A player who taps fast, with a train that can merge and the money and tickets to buy anything.
class FastFingers : public JourneyTest {
 protected:
  FastFingers() {
    SkipIntroductions();
    setup.prefs["Level"] = 2;
    Launch();
    TrainSaveData& train = *SaveSystemController::GetAllPurchasedTrains().front();
    for (int wagon = 0; wagon < 2; ++wagon) {
      train.PurchaseNewWagon(std::make_shared<WagonSaveData>(train.wagonSaveData.size(), 1));
    }
    PrefManager::SetMoney(10'000);
    PrefManager::SetAdvertisementTicket(5);
    Quit();
    Launch();
  }

  /// A click as a mouse makes it: pressed in one frame, released in the next.
  void Click(engine::Vec2 pixel) {
    Send(engine::TouchEvent{0, engine::TouchPhase::Began, pixel});
    Send(engine::TouchEvent{0, engine::TouchPhase::Ended, pixel});
  }
};

TEST_F(FastFingers, FourQuickClicksOnPlayStartTheRunAndBuyNothing) {
  Until([] { return CanPress("Play"); });
  Wait(1);
  const engine::Vec2 play = *playtest::TouchPoint(Find("Play"));
  const Holdings before = Holdings::Now();

  for (int click = 0; click < 4; ++click) {
    Click(play);
    Wait(0.1 - 2 * kFrame);
  }
  Wait(1);
  EXPECT_TRUE(GameManager::Instance().IsGameStarted());
  EXPECT_EQ(Holdings::Now(), before);
  const auto texts = VisibleTexts();
  EXPECT_EQ(std::ranges::count(texts, "Button is deactive!"), 0);

  // The clicks did land on an upgrade, which a click that it has had time for buys.
  ASSERT_TRUE(playtest::Touches(play, Find("Merge")) || playtest::Touches(play, Find("AddWagon")));
  Click(play);
  EXPECT_NE(Holdings::Now(), before);
}

}  // namespace
