#include "support/small_disk.h"

#include <fmt/ostream.h>

#include "engine/ui/canvas.h"
#include "engine/ui/raycast.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/pref_manager.h"
#include "gameplay/upgrades/add_wagon_increment_button.h"
#include "journeys/journey_test.h"
#include "panels/uikit/saving_notice.h"
#include "playtest/auto_player.h"

namespace {

namespace fs = std::filesystem;

/// Room for the game's files and for the log of the preferences at its full size, as on the phone of the
/// trial that found the fault.
constexpr std::size_t kDiskBytes = 12 << 20;

/// The log of the preferences is reused from its start once it holds this many pages of 4 KB.
constexpr std::uintmax_t kFullLog = 1000 * 4096;

/// What the player sees of their progress.
struct Progress {
  Holdings holdings;
  int wagons = 0;
  int addWagonLevel = 0;
  std::string addWagonPrice;

  static Progress Now() {
    return {.holdings = Holdings::Now(),
            .wagons = SaveSystemController::GetPurchasedWagonCount(),
            .addWagonLevel = PrefManager::GetIncrementButtonLevel(IncrementButtonType::AddWagon),
            .addWagonPrice = Find<AddWagonIncrementButton>("AddWagon").priceText->text};
  }
  bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* stream) {
  PrintTo(p.holdings, stream);
  fmt::print(*stream, "; {} wagons, Add Wagon level {} for {}", p.wagons, p.addWagonLevel, p.addWagonPrice);
}

enum class Trouble { DeviceFull, ReadOnly };

/// How a spell of failing saves ends: with room given back while the game runs, or after a quit.
enum class Ending { InPlay, AfterQuit };

class SmallDiskJourney : public JourneyTest, public testing::WithParamInterface<std::tuple<Trouble, Ending>> {
 protected:
  void OnASmallDisk(const std::function<void(SmallDisk&)>& trial) {
    SmallDisk::Run(kDiskBytes, [&](SmallDisk& disk) {
      setup.options.dataFolder = disk.Path() / "data";
      trial(disk);
    });
  }

  /// A seasoned player in the middle of a long launch, whose log of the preferences has grown to its full
  /// size, so that their changes still find room in it when the disk is full. Ends in a run.
  void PlayLong() {
    Become(Career::Advanced);
    Launch();
    for (int level = 0; LogSize() < kFullLog && level < 30; ++level) WinALevel();
    ASSERT_GE(LogSize(), kFullLog);
    StartTheRun();
  }

  std::uintmax_t LogSize() const { return fs::file_size(DataFolder() / "preferences.db-wal"); }

  /// From the menu.
  void StartTheRun() {
    PressWhenReady("Play");
    Until([] { return CanPress("AddWagon"); });
  }

  /// Wins with the train as it is, so that there stays room for the wagons that the trial buys.
  void WinALevel() {
    const int level = PrefManager::GetLevel();
    playtest::AutoPlayer player(*this);
    player.buys = false;
    player.PlayLevel();
    ASSERT_EQ(PrefManager::GetLevel(), level + 1);
  }

  /// During a run, with real presses.
  void BuyWagons(int count) {
    for (int bought = 0; bought < count; ++bought) {
      const int wagons = SaveSystemController::GetPurchasedWagonCount();
      PressWhenReady("AddWagon");
      Until([&] { return SaveSystemController::GetPurchasedWagonCount() > wagons; });
    }
  }

  static std::string Notice() { return IsVisible("SavingNotice") ? TextOf("SavingNotice") : ""; }
};

TEST_P(SmallDiskJourney, WhatIsWonAndBoughtMeanwhileIsKeptWholeOrNotAtAll) {
  const auto [trouble, ending] = GetParam();
  const auto cause = [&, trouble = trouble](SmallDisk& disk) {
    trouble == Trouble::DeviceFull ? disk.Fill() : disk.MakeReadOnly();
  };
  const auto mend = [&, trouble = trouble](SmallDisk& disk) {
    trouble == Trouble::DeviceFull ? disk.GiveRoomBack() : disk.MakeWritable();
  };
  const std::string notice =
      fmt::format("{} {}", SavingNotice::kHeadline,
                  trouble == Trouble::DeviceFull ? "the device is full" : "the folder is read-only");

  OnASmallDisk([&](SmallDisk& disk) {
    ASSERT_NO_FATAL_FAILURE(PlayLong());
    const Progress before = Progress::Now();
    EXPECT_EQ(Notice(), "");
    cause(disk);
    BuyWagons(2);
    WinALevel();
    WinALevel();
    StartTheRun();
    const Progress meanwhile = Progress::Now();
    EXPECT_EQ(meanwhile.holdings.level, before.holdings.level + 2);
    EXPECT_EQ(meanwhile.addWagonLevel, before.addWagonLevel + 2);
    EXPECT_EQ(Notice(), notice);
    // A tap on the notice reaches the town below.
    EXPECT_FALSE(engine::ui::Raycast(engine::ui::ScreenRect(Find("SavingNotice").RectTransform()).Center()));

    if (ending == Ending::InPlay) {
      mend(disk);
      Wait(1);
      EXPECT_EQ(Notice(), "");
      Quit();
      Launch();
      StartTheRun();
      EXPECT_EQ(Progress::Now(), meanwhile);
    } else {
      Quit();
      // Closing the preferences gave back the room of their log.
      if (trouble == Trouble::DeviceFull) disk.Fill();
      // The game starts, shows the old progress, and says at once that it cannot save.
      Launch();
      EXPECT_EQ(Notice(), notice);
      StartTheRun();
      EXPECT_EQ(Progress::Now(), before);
      mend(disk);
      Wait(1);
      EXPECT_EQ(Notice(), "");
      const Progress atQuit = Progress::Now();
      Quit();
      Launch();
      StartTheRun();
      EXPECT_EQ(Progress::Now(), atQuit);
    }
    EXPECT_EQ(Notice(), "");
    // Once a spell, not at every attempt.
    EXPECT_EQ(log.Count("the progress waits in memory"), ending == Ending::InPlay ? 1 : 2);
  });
}

std::string Describe(const testing::TestParamInfo<std::tuple<Trouble, Ending>>& info) {
  return std::string(std::get<Trouble>(info.param) == Trouble::DeviceFull ? "DeviceFull" : "ReadOnly") +
         (std::get<Ending>(info.param) == Ending::InPlay ? "MendedInPlay" : "MendedAfterQuit");
}

INSTANTIATE_TEST_SUITE_P(EachTrouble, SmallDiskJourney,
                         testing::Combine(testing::Values(Trouble::DeviceFull, Trouble::ReadOnly),
                                          testing::Values(Ending::InPlay, Ending::AfterQuit)),
                         Describe);

}  // namespace
