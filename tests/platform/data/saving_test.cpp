#include "platform/data/saving.h"

#include "platform/data/preferences.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace platform {
namespace {

constexpr std::string_view kRecord = "GameData.json";

/// With room for files of that many bytes: none for the record, or enough for it but none for the
/// preferences' log.
class SavingTest : public testing::TestWithParam<rlim_t> {
 protected:
  SavingTest() {
    files.Replace(kRecord, "one wagon", Durability::Synced);
    prefs.SetInt("money", 100);
    saving.Commit();
  }

  /// What a launch would find if the process died now: the record and the money.
  std::pair<std::string, int> AfterAKill() {
    const playtest::TemporaryFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path());
    const DataFolder copiedFiles(copy.Path());
    return {copiedFiles.Read(kRecord), Preferences(copiedFiles).GetInt("money")};
  }

  /// A wagon bought for 60.
  void Buy() {
    prefs.SetInt("money", 40);
    saving.Put(std::string(kRecord), "two wagons", Durability::Synced);
  }

  LogRecorder log;
  playtest::TemporaryFolder folder;
  DataFolder files{folder.Path()};
  Preferences prefs{files};
  Saving saving{files, prefs};
};

TEST_P(SavingTest, WhatOneFrameChangedIsStoredWholeOrNotAtAll) {
  using Stored = std::pair<std::string, int>;
  Buy();
  {
    const FullDisk full(GetParam());
    for (int frame = 0; frame < 100; ++frame) saving.Commit();
  }
  EXPECT_EQ(AfterAKill(), Stored("one wagon", 100));
  // The database does not always tell why a write broke off.
  EXPECT_TRUE(saving.Problem());
  EXPECT_EQ(*saving.Pending(kRecord), "two wagons");
  EXPECT_EQ(prefs.GetInt("money"), 40);
  EXPECT_EQ(log.Count("the progress waits in memory"), 1) << "Once a spell";
  saving.Commit(/*now=*/true);
  EXPECT_EQ(AfterAKill(), Stored("two wagons", 40));
  EXPECT_EQ(saving.Problem(), std::nullopt);
  EXPECT_EQ(saving.Pending(kRecord), nullptr);
  EXPECT_EQ(files.Read("GameData.json.previous"), "one wagon");
}

INSTANTIATE_TEST_SUITE_P(Room, SavingTest, testing::Values(4, 100));

}  // namespace
}  // namespace platform
