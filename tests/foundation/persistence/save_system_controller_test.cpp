/*
 * Checks the saved state of a player: trains with their wagons, inventory levels and collected
 * cards. The getters hand out shared records that belong to the state, so changing one changes
 * what is written at the next commit. ReadData builds the state again from storage, and the tests
 * use it to show that a change has lasted.
 */
#include "foundation/persistence/save_system_controller.h"

#include "support/files.h"
#include "support/platform_test.h"

namespace SaveSystemController {
namespace {

class SaveSystemTest : public PlatformTest {
 protected:
  SaveSystemTest() { Init(); }

  /// As it stands at the end of the frame.
  std::string File() {
    // Changes reach the file at the commit. Parsing and dumping then removes the layout, so tests
    // can compare compact text.
    services.Commit();
    return platform::Json::Parse(services.files.Read("GameData.json")).Dump();
  }
  bool FileHas(std::string_view text) { return File().find(text) != std::string::npos; }
  static auto Train() { return GetLocomotiveSaveData(PoolType::Locomotive, 0); }
};

TEST_F(SaveSystemTest, ANewPlayerHasOneWagonAndNoFileUntilTheFirstChange) {
  EXPECT_EQ(GetPurchasedWagonCount(), 1);
  EXPECT_FALSE(GetLocomotiveSaveData(PoolType::Locomotive, 1));
  EXPECT_FALSE(GetInventorySaveData(InventoryElementType::Damage));
  // Removing a card that is not there changes nothing and so must not create the file.
  RemoveCollectionData(0, std::make_shared<CollectionSaveData>());
  services.Commit();
  EXPECT_FALSE(services.files.Exists("GameData.json"));

  AddInventorySaveData(InventoryElementType::DropBomb, 2);
  AddCollectionData(3, 4, 5);
  // The first change writes the whole state, including the starting train. Enum values are stored
  // as numbers, so renumbering an enum would change the meaning of existing files.
  EXPECT_EQ(File(),
            R"({"name":[{"trainSaveData":[{"locomotive":100,"locomotiveID":0,"wagonSaveData":[)"
            R"({"wagonIndex":0,"wagonLevel":0}]}],"inventorySaveData":[{"elementType":11,"level":2}],)"
            R"("collectionRoomData":[{"roomID":3,"collectionSaveData":[)"
            R"({"collectionSiblingIndex":4,"itemCount":5}]}]}]})");
}

TEST_F(SaveSystemTest, WagonsAreLiveRecordsThatAreRemovedByIdentity) {
  const auto first = Train()->wagonSaveData.at(0);
  // Has the same values as the first wagon, so a removal by value could take the wrong one.
  const auto twin = std::make_shared<WagonSaveData>(0, 0);
  Train()->PurchaseNewWagon(twin);
  Train()->RemoveWagon(first);
  // The record passed in is the stored one: these updates show in the file without another call.
  twin->UpdateWagonLevel(3);
  twin->UpdateWagonIndex(1);
  EXPECT_TRUE(FileHas(R"("wagonSaveData":[{"wagonIndex":1,"wagonLevel":3}])"));

  PurchaseNewLocomotive(std::make_shared<TrainSaveData>(PoolType::Locomotive, 1));
  ReadData();
  // One wagon of each train, counted over both. Clearing then leaves a single train with a wagon
  // of level 0.
  EXPECT_EQ(GetPurchasedWagonCount(), 2);
  ClearWagonData();
  ReadData();
  EXPECT_EQ(GetAllPurchasedTrains().size(), 1u);
  EXPECT_EQ(Train()->wagonSaveData.at(0)->wagonLevel, 0);
}

TEST_F(SaveSystemTest, CardsAndItemsAreWrittenAsTheyChange) {
  AddInventorySaveData(InventoryElementType::Damage, 0);
  GetInventorySaveData(InventoryElementType::Damage)->ChangeLevel(7);
  EXPECT_TRUE(FileHas(R"("level":7)"));
  AddCollectionData(1, 0, 5)->IncrementItemCount();
  EXPECT_TRUE(FileHas(R"("itemCount":6)"));
  AddCollectionData(2, 0, 1);
  RemoveCollectionData(1, AddCollectionData(1, 1, 1));
  // The card belongs to room 2, so asking room 1 to remove it has no effect.
  RemoveCollectionData(1, GetCollectionData(2, 0));
  ReadData();
  // Counts the cards, (1, 0) and (2, 0), and not the items on them.
  EXPECT_EQ(GetTotalCollectionCount(), 2);
  EXPECT_FALSE(GetCollectionData(1, 1));
}

TEST_F(SaveSystemTest, AFileWithoutAUsableRecordGivesANewPlayer) {
  for (const char* text : {"{}", R"({"name": []})", R"({"name": [{"coins": 1}]})", "\xFF\xFE",
                           R"({"name": [{"trainSaveData": [null]}]})"}) {
    // Empties the live list, so that the one wagon must come from ReadData and not from the round
    // before.
    GetAllPurchasedTrains().clear();
    WriteFile(folder.Path() / "GameData.json", text);
    ReadData();
    EXPECT_EQ(GetPurchasedWagonCount(), 1) << text;
  }
}

}  // namespace
}  // namespace SaveSystemController
