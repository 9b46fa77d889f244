/*
 * Buys room items with bricks through the star, as a player does, and follows the bricks from the
 * stock to the paid count and on to the activated item. Bricks leave the stock at the press but
 * reach the item later, so the tests wait for a landing, a slide or the confetti before they look.
 * StartWith() sets stock and price; ItemsLeft() and the two brick counts tell the result. Rooms
 * are numbered from 0 in Room(), while CollectionRoomIndex() counts from 1.
 */
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "engine/ui/slider.h"
#include "foundation/persistence/save_system_controller.h"
#include "panels/collection/collection_canvas.h"
#include "panels/collection/star_pay_button.h"
#include "playtest/temporary_folder.h"
#include "support/reward_test.h"

namespace {

using PrefManager::BrickCount;
using PrefManager::CollectionPaidBrickCount;
using PrefManager::CollectionRoomIndex;
using SaveSystemController::GetTotalCollectionCount;

class CollectionTest : public RewardTest {
 protected:
  static constexpr double kLanding = 0.4;  ///< Seconds in which a brick arrives.
  // Seconds after which a room has finished sliding into the middle of the screen.
  static constexpr double kSlide = 0.6;

  /// Opens the menu with that many bricks, and one price for every item.
  void StartWith(int bricks, int price) {
    setup.prefs["brick_count"] = bricks;
    // The price stands on both sides of the dot, as in 10.10, so that it does not rise with the
    // number of owned items.
    const std::string border = std::to_string(price);
    setup.remoteKeys = {{"collection_star_price_mult", "1"},
                        {"star_info_panel_price_data", "0.100-" + border + '.' + border + "-1"}};
    StartMenu();
  }

  void StartBrickLesson() {
    SkipIntroductions();
    // Set after SkipIntroductions(), so that nothing it stores can switch the lesson off again.
    setup.prefs["ExtraBrickTutorial"] = 0;
    setup.prefs["Level"] = 2;
    Launch();
    Wait(1);
  }

  static StarInfoPanel& Star() { return The<StarInfoPanel>(); }
  // Needs a room that has been created, which means an index below CreatedRooms().
  static CollectionRoom& Room(int index) {
    return *ActionManager::GetCollectionRoom(index).As<CollectionRoom>();
  }
  static int RoomCount() { return The<CollectionCanvas>().settings->RoomCount(); }
  // Can be less than RoomCount(): a new player gets the open room and the locked one after it.
  static int CreatedRooms() { return The<CollectionCanvas>().roomsParentTR->ChildCount(); }

  static int ItemsLeft(int room) {
    // Inactive objects are included, since an item that is not bought yet may be one.
    const auto items = Room(room).Object().GetComponentsInChildren<CollectionItem>(engine::Inactive::Include);
    return static_cast<int>(std::ranges::count_if(items, [](auto item) { return !item->IsActive(); }));
  }

  // Gives the items without bricks, one at each call, and leaves the last so that a test can
  // complete the room itself.
  static void GrantAllButOne(int room) {
    while (ItemsLeft(room) > 1) Room(room).ActivateCurrentCollection();
  }

  /// The star is drawn where its item is, and clear of the arrows between the rooms.
  static void ExpectStarOnItsItem(int room) {
    // The room must still have an item to buy, as the result is dereferenced. Both points are
    // turned into screen pixels, where they can be compared.
    const engine::Transform& pivot = Room(room).GetActivatableItem()->PivotPoint();
    const engine::Transform& star = Star().Transform();
    const engine::Vec2 itemAt = engine::ui::WorldToScreen(pivot, pivot.Position());
    EXPECT_LT(glm::distance(engine::ui::WorldToScreen(star, star.Position()), itemAt), 1);
    for (const char* arrow : {"NextRoom", "PreviousRoom"}) {
      if (!IsVisible(arrow)) continue;
      const engine::Rect both = engine::ui::Intersection(engine::ui::ScreenRect(Star().RectTransform()),
                                                         engine::ui::ScreenRect(Find(arrow).RectTransform()));
      // An intersection without width or height means that the two do not overlap.
      EXPECT_TRUE(both.width <= 0 || both.height <= 0) << arrow;
    }
  }

  /// That room is in the middle of the screen, and no other is drawn.
  void ExpectOnView(int index) {
    EXPECT_NEAR(engine::ui::ScreenRect(Room(index).RectTransform()).Center().x, screen.info.width / 2.f, 1);
    for (int room = 0; room < CreatedRooms(); ++room) {
      // The search skips inactive objects, so a room that is switched off yields no renderer.
      EXPECT_EQ(static_cast<bool>(Room(room).Object().GetComponentInChildren<engine::Renderer>()),
                room == index);
    }
  }

  void Browse(std::string_view arrow) {
    Tap(arrow);
    Wait(kSlide);
  }

  /// The amounts that leave the stock, one by one, while the star is held.
  std::vector<int> FlightsOfAHold() {
    // Each change of the stock is noted as the difference from the one before: 99, 94, 89 gives 5,
    // 5.
    std::vector<int> flights;
    int stock = BrickCount();
    ActionManager::OnBrickCountChanged.Add(Room(0), [&] {
      flights.push_back(stock - BrickCount());
      stock = BrickCount();
    });
    Hold("Star", 1.5);
    // The listener refers to local variables, so it has to go before they do.
    ActionManager::OnBrickCountChanged.RemoveAll(Room(0));
    return flights;
  }
};

TEST_F(CollectionTest, ANewPlayerHasOneOpenRoomAndMayLookAtTheLockedOnes) {
  StartMenu();
  EXPECT_EQ(CreatedRooms(), 2);
  EXPECT_TRUE(Room(0).HasActiveItem() && Room(1).HasActiveItem());
  EXPECT_GT(Star().Price(), 0);
  EXPECT_TRUE(CanPressSoon("Star") && CanPressSoon("Play") && IsVisible("RoomTitle"));
  EXPECT_FALSE(IsVisible("PreviousRoom") || IsVisible("RoomLock"));
  ExpectOnView(0);

  Tap("Star");
  Wait(0.2);
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Not enough brick!"), 1);

  for (int room = 1; room < RoomCount(); ++room) {
    Browse("NextRoom");
    ExpectOnView(room);
    EXPECT_TRUE(IsVisible("RoomLock"));
    EXPECT_FALSE(IsVisible("Star") || IsVisible("Play") || IsVisible("RoomTitle"));
  }
  EXPECT_FALSE(IsVisible("NextRoom"));
  // These taps come without a wait between them, and each must still count as one room.
  for (int room = 1; room < RoomCount(); ++room) Tap("PreviousRoom");
  Wait(kSlide);
  EXPECT_TRUE(CanPressSoon("Star"));
  // Looking at locked rooms leaves the stored room at 1, which is Room(0).
  EXPECT_EQ(CollectionRoomIndex(), 1);

  Tap("Play");
  EXPECT_FALSE(IsVisible("RoomSheet"));
}

TEST_F(CollectionTest, EveryItemOfEveryRoomCanBeBoughtByFingerOnATablet) {
  setup.options.screen = {glm::ivec2(768, 1024), 132};
  StartWith(10'000, 1);
  int bought = 0;
  for (int room = 0; room < RoomCount(); ++room) {
    ExpectOnView(room);
    for (int left = ItemsLeft(room); left > 0; --left, ++bought) {
      const engine::Rect star = engine::ui::ScreenRect(Star().RectTransform());
      // Screen y grows upwards, so the star's lower edge must lie above the upper edge of Play.
      EXPECT_GT(star.Min().y, engine::ui::ScreenRect(Find("Play").RectTransform()).Max().y);
      ExpectStarOnItsItem(room);
      Tap("Star");
      Until([&] { return ItemsLeft(room) < left; });
    }
    EXPECT_TRUE(Find("RoomConfetti").ActiveInHierarchy());
    EXPECT_EQ(Sent("room_" + std::to_string(room) + "_completed"), 1);
    // Two seconds of confetti, then the slide to the next room.
    Wait(2 + kSlide);
    EXPECT_FALSE(Find("RoomConfetti").ActiveInHierarchy());
  }
  // Every item costs one brick here, so the stock falls by the number of items.
  EXPECT_EQ(BrickCount(), 10'000 - bought);
  EXPECT_EQ(Sent("room_0_item_9_activated"), 1);
  EXPECT_EQ(CollectionRoomIndex(), RoomCount());

  Launch();
  Wait(0.5);
  ExpectOnView(RoomCount() - 1);
  EXPECT_TRUE(Room(RoomCount() - 1).IsCompletedRoom() && CanPressSoon("Play"));
  EXPECT_FALSE(IsVisible("Star") || IsVisible("RoomTitle"));
}

TEST_F(CollectionTest, TheStarStandsOnEachItemOnALargeTabletAndOnPhones) {
  for (const platform::ScreenRequest& shape :
       {platform::ScreenRequest{glm::ivec2(1200, 1600), 160}, platform::ScreenRequest{glm::ivec2(540, 1170)},
        platform::ScreenRequest{glm::ivec2(720, 1280)}}) {
    // A new folder for each screen, or the rooms bought on the one before would be complete
    // already.
    const playtest::TemporaryFolder data;
    setup.options.dataFolder = data.Path();
    setup.options.screen = shape;
    StartWith(10'000, 1);
    for (int room = 0; room < 2; ++room) {
      SCOPED_TRACE(room);
      Wait(2 + kSlide);
      for (int left = ItemsLeft(room); left > 0; --left) {
        ExpectStarOnItsItem(room);
        Tap("Star");
        Until([&] { return ItemsLeft(room) < left; });
      }
    }
    // The game ends before its data folder is removed at the end of this round.
    Quit();
  }
}

TEST_F(CollectionTest, ThePriceFollowsTheCurveOverAllOwnedItems) {
  StartMenu();
  // A straight curve in place of the authored one makes the price at ten owned items predictable.
  Star().curve = engine::Curve::Linear();
  while (GetTotalCollectionCount() < 10) Room(0).ActivateCurrentCollection();
  EXPECT_EQ(Star().GetPrice(), 19);
}

TEST_F(CollectionTest, AHoldPaysInBatchesAsFarAsTheStockGoes) {
  struct Case {
    int price, paid, stock;
    std::vector<int> flights;
    bool buys;
  };
  // The size of a flight depends on the price: 7 goes as one flight of 7, not as 5 and 2, while 23
  // goes as four fives and a 3. Bricks paid earlier shorten the row: with 21 of 23 paid, one
  // flight of 2 remains.
  for (const Case& c : std::vector<Case>{{10, 0, 99, {5, 5}, true},
                                         {7, 0, 99, {7}, true},
                                         {23, 3, 99, {5, 5, 5, 5}, true},
                                         {23, 0, 99, {5, 5, 5, 5, 3}, true},
                                         {23, 21, 99, {2}, true},
                                         {10, 0, 3, {3}, false}}) {
    SCOPED_TRACE(testing::Message() << "price " << c.price << ", paid " << c.paid << ", stock " << c.stock);
    setup.prefs["collection_item_paid_brick_count"] = c.paid;
    StartWith(c.stock, c.price);
    // Read anew in each round, because the purchases of earlier rounds are kept.
    const int left = ItemsLeft(0);
    EXPECT_EQ(FlightsOfAHold(), c.flights);
    EXPECT_EQ(ItemsLeft(0), left - c.buys);
    // A purchase sets the paid count back to 0. Without one, the whole stock has gone into the
    // item and stays paid.
    EXPECT_EQ(CollectionPaidBrickCount(), c.buys ? 0 : c.stock);
  }

  Launch();
  Wait(0.5);
  // The last case paid 3 of 10, and that has to survive the launch: 7 are left to pay.
  EXPECT_EQ(TextOf("Star"), "7");
  EXPECT_EQ(Star().fillSlider->Value(), 3);
}

TEST_F(CollectionTest, QuickPressesCountTheBricksInFlight) {
  StartWith(7, 10);
  const int left = ItemsLeft(0);
  // Five presses fall before the first bricks land, so each has to reckon with those on their way.
  const auto drum = [this] {
    for (int i = 0; i < 5; ++i) Tap("Star");
    Wait(kLanding);
  };
  drum();
  EXPECT_EQ(BrickCount(), 0);
  EXPECT_EQ(CollectionPaidBrickCount(), 7);

  PrefManager::SetBrickCount(50);
  drum();
  // Three bricks were still due, so 50 falls to 47. The other presses take nothing for the next
  // item.
  EXPECT_EQ(BrickCount(), 47);
  EXPECT_EQ(CollectionPaidBrickCount(), 0);
  EXPECT_EQ(ItemsLeft(0), left - 1);
}

TEST_F(CollectionTest, APressCompletesAnItemWithNothingLeftToPay) {
  // More is paid than the price of 10. The star shows 0 rather than -2, and the 2 bricks too many
  // do not count towards the next item.
  setup.prefs["collection_item_paid_brick_count"] = 12;
  StartWith(0, 10);
  const int left = ItemsLeft(0);
  EXPECT_EQ(TextOf("Star"), "0");
  Tap("Star");
  EXPECT_EQ(ItemsLeft(0), left - 1);
  EXPECT_EQ(TextOf("Star"), "10");
}

TEST_F(CollectionTest, BricksInFlightBuyTheirItemWhereverThePlayerGoes) {
  StartWith(10, 5);
  GrantAllButOne(0);
  Tap("Star");
  // Leaves the room while its last five bricks are in the air. They must complete the lounge, not
  // pay for the kitchen.
  Tap("NextRoom");
  Until([] { return Room(0).IsCompletedRoom(); });
  // The kitchen is still sliding in, and the star shows on its first item all the way.
  EXPECT_TRUE(IsVisible("Star"));
  // Rounded, because the quotient of two doubles can fall just short of a whole number and cost a
  // frame.
  for (long frame = 0; frame < std::lround(kSlide / kFrame); ++frame) {
    Frame();
    ExpectStarOnItsItem(1);
  }
  Wait(1);
  EXPECT_FALSE(IsVisible("RoomLock"));
  ExpectStarOnItsItem(1);
  Tap("PreviousRoom");
  Wait(kSlide / 3);
  EXPECT_FALSE(IsVisible("Star")) << "the lounge is complete";
  Tap("NextRoom");
  Wait(kSlide + 0.1);

  const int left = ItemsLeft(1);
  Tap("Star");
  // Starting the run must not lose the five bricks that have just left the stock.
  Tap("Play");
  Wait(kLanding);
  EXPECT_EQ(ItemsLeft(1), left - 1);
  EXPECT_EQ(CollectionPaidBrickCount(), 0);
}

TEST_F(CollectionTest, BrowsingDuringTheConfettiDoesNotChangeTheStoredRoom) {
  StartWith(0, 5);
  GrantAllButOne(0);
  Room(0).ActivateCurrentCollection();
  EXPECT_EQ(CollectionRoomIndex(), 2);
  Tap("NextRoom");
  Tap("NextRoom");
  // Long enough for the confetti to end. The move to the next room that follows it must not pull
  // the player away from room 2.
  Wait(3);
  ExpectOnView(2);
  EXPECT_EQ(CollectionRoomIndex(), 2);

  Launch();
  Wait(0.5);
  // Two open rooms and the locked one after them.
  EXPECT_EQ(CreatedRooms(), 3);
  ExpectOnView(1);
}

TEST_F(CollectionTest, TheBrickLessonBuysAnItemAndLeavesTheStarUsable) {
  StartBrickLesson();
  const int left = ItemsLeft(0);
  EXPECT_FALSE(CanPress("Play"));
  Tap("TutorialWindow");
  Wait(1);
  EXPECT_EQ(ItemsLeft(0), left - 1);
  EXPECT_EQ(BrickCount(), 0);

  // Exactly one price, so the hold can buy one item and no more.
  PrefManager::SetBrickCount(Star().Price());
  Hold("Star", 2);
  EXPECT_EQ(ItemsLeft(0), left - 2);
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(CollectionTest, TheBrickLessonWaitsForARoomWithAStar) {
  StartMenu();
  // Leaves the first room without a star, so the lesson has nothing to point at until the next
  // room is on view.
  Room(0).DebugActivation();
  StartBrickLesson();
  EXPECT_FALSE(IsVisible("TutorialDimmer"));
  Browse("NextRoom");
  Until([] { return CanPress("TutorialWindow"); });
}

TEST_F(CollectionTest, ThePayButtonSendsSingleBricksUntilTheStockIsGone) {
  StartWith(4, 3);
  const int left = ItemsLeft(0);
  auto& button = Find("RoomBricks").AddComponent<StarPayButton>();
  button.starInfoPanel = Star();
  // A press and release sends one brick. The hold below sends the other three: two complete the
  // price of 3, and the last is the first payment on the next item.
  button.OnPointerDown({});
  button.OnPointerUp({});
  Wait(1);
  EXPECT_EQ(BrickCount(), 3);

  button.OnPointerDown({});
  Wait(3);
  EXPECT_EQ(BrickCount(), 0);
  EXPECT_EQ(ItemsLeft(0), left - 1);
  EXPECT_EQ(CollectionPaidBrickCount(), 1);
}

}  // namespace
