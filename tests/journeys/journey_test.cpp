/*
 * Supplies what the journeys share: a summary of all that a player owns, ready-made careers to
 * start from, ways to play on, and a swap of the data folder. `Become` leaves the game closed with
 * its progress stored, so a journey launches it afterwards. `Holdings::Now` reads the current
 * state, and two such summaries can be compared to see whether something was lost or gained.
 */
#include "journeys/journey_test.h"

#include <fmt/ostream.h>

#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/achievement_element_save_data.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "playtest/auto_player.h"
#include "playtest/monkey.h"

Holdings Holdings::Now() {
  // Rewards still owed count as owned, so the total stays the same when one is paid out.
  const auto owed = [](std::string_view key) { return platform::Current().preferences.GetInt(key); };
  Holdings holdings{.level = PrefManager::GetLevel(),
                    .money = PrefManager::GetMoney() + owed("owed_money"),
                    .gems = PrefManager::GetGem() + owed("owed_gems"),
                    .tickets = PrefManager::AdvertisementTicket() + owed("owed_tickets"),
                    .bricks = PrefManager::BrickCount() + owed("owed_bricks"),
                    .roomItems = SaveSystemController::GetTotalCollectionCount()};
  for (const auto& wagon : SaveSystemController::GetAllPurchasedTrains().at(0)->wagonSaveData) {
    // Doubles with each level, so a merge of two keeps the worth: two wagons of level 3 give 8 +
    // 8, one of level 4 gives 16.
    holdings.trainWorth += 1 << wagon->wagonLevel;
  }
  for (const auto& type : engine::kEnumMembers<InventoryElementType>) {
    if (const auto card = SaveSystemController::GetInventorySaveData(type.value))
      holdings.cardLevels += card->level;
  }
  for (const auto& type : engine::kEnumMembers<AchievementType>) {
    if (const auto goal = ActionManager::GetAchievementElementSaveData(type.value))
      holdings.goalsClaimed += goal->level;
  }
  return holdings;
}

// GoogleTest finds this by its name and uses it to show both sides when a comparison fails.
void PrintTo(const Holdings& h, std::ostream* stream) {
  fmt::print(
      *stream, "level {}, money {}, gems {}, tickets {}, bricks {}, train {}, cards {}, items {}, goals {}",
      h.level, h.money, h.gems, h.tickets, h.bricks, h.trainWorth, h.cardLevels, h.roomItems, h.goalsClaimed);
}

void JourneyTest::Become(Career career) {
  const auto veteran = [this](int level, std::initializer_list<int> wagonLevels) {
    // Replaces the whole set of preferences, and has to come before the launch that reads them.
    setup.prefs = {
        {"Level", level}, {"tutorial_index", 1002}, {"ExtraBrickTutorial", 1}, {"first_open", "true"}};
    Launch();
    TrainSaveData& train = *SaveSystemController::GetAllPurchasedTrains().front();
    for (const int wagonLevel : wagonLevels) {
      // The index is the size before the wagon is added: behind a single wagon the new ones get 1,
      // 2 and so on.
      train.PurchaseNewWagon(std::make_shared<WagonSaveData>(train.wagonSaveData.size(), wagonLevel));
    }
  };
  switch (career) {
    case Career::Fresh:
      // Nothing is launched, so the first launch is left to the journey itself.
      break;
    case Career::MidTutorial:
      Launch();
      for (const char* button : {"Claim", "Play", "TutorialWindow"}) PressWhenReady(button);
      Wait(0.5);
      break;
    case Career::AtTheWheel:
      veteran(4, {1, 2, 3});
      break;
    case Career::Advanced:
      veteran(random.Range(5, 40), {1, 3, 4, 5, 5, 6, 6, 6});
      for (const auto& card : engine::kEnumMembers<InventoryElementType>) {
        if (card.value != InventoryElementType::None)
          SaveSystemController::AddInventorySaveData(card.value, random.Range(1, 4));
      }
      PrefManager::SetIsCardPanelActive(true);
      PrefManager::SetAllTimeSpinCount(1);
      PrefManager::SetMoney(200'000);
      PrefManager::SetDiamond(900);
      PrefManager::SetAdvertisementTicket(12);
      PrefManager::SetBrickCount(3000);
      break;
  }
  // Closes the game for every career. The wagons were added to the save data alone, so they join
  // the train at the next launch.
  Quit();
}

void JourneyTest::PlayCarelessly(double seconds) {
  // Of 10 seconds, the first 3 go to the player who knows the game and the other 7 to random
  // input.
  constexpr double kShareOfSense = 0.3;
  playtest::AutoPlayer(*this).PlayFor(seconds * kShareOfSense);
  playtest::Monkey(*this, seconds * (1 - kShareOfSense), random);
}

void JourneyTest::WinALevel() {
  const int level = PrefManager::GetLevel();
  playtest::AutoPlayer(*this).PlayLevel();
  EXPECT_EQ(PrefManager::GetLevel(), level + 1);
}

void JourneyTest::RestoreFrom(const std::filesystem::path& source) {
  // The game must be closed first, or it could still write into the folder while that is being
  // replaced.
  Quit();
  std::filesystem::remove_all(DataFolder());
  // Creates the folder anew and copies the files directly inside `source`. Without the recursive
  // option, subfolders are left out.
  std::filesystem::copy(source, DataFolder());
}

// Checks each balance on its own, so one failure does not hide another.
void JourneyTest::ExpectNoDebts() {
  EXPECT_GE(PrefManager::GetMoney(), 0);
  EXPECT_GE(PrefManager::GetGold(), 0);
  EXPECT_GE(PrefManager::GetGem(), 0);
  EXPECT_GE(PrefManager::AdvertisementTicket(), 0);
  EXPECT_GE(PrefManager::BrickCount(), 0);
}
