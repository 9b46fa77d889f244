/*
 * Damages, removes or blocks the files that the game stores, then starts it and checks what the
 * player still owns. The fixture plays once to make a sound folder and remembers its holdings;
 * each trial restores that folder, spoils part of it and launches. A file with a sound previous
 * version may cost a little progress, while with both versions spoiled the game need only be
 * playable. The full disk tests instead let writes fail during play, and check whether the old or
 * the new progress is there at the next launch.
 */
#include <climits>
#include <sstream>

#include <gmock/gmock.h>

#include "foundation/state/pref_manager.h"
#include "journeys/journey_test.h"
#include "playtest/auto_player.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using platform::ReadWholeFile;

// Survive demands a set-aside copy of these alone. The folder's other files may be spoilt too, but
// nothing is asked about their remains.
constexpr const char* kRecords[] = {"GameData.json", "AchievementPanelSaveData.json", "preferences.db"};

/// Replaces the numbers of an indented JSON text.
std::string WithValues(const std::string& json, const char* value) {
  // Works line by line and relies on one value to a line: with -7, the line "count": 12, becomes
  // "count": -7, and keeps its comma. Texts, lists and negative numbers do not begin with a digit
  // and stay. The line breaks are dropped, which JSON allows.
  std::istringstream lines(json);
  std::string changed;
  for (std::string line; std::getline(lines, line); changed += line) {
    const std::size_t colon = line.find(": ");
    if (colon == line.npos || !std::isdigit(line[colon + 2])) continue;
    // Numbers on these lines stay as they are, so the records keep their kinds and only amounts
    // change.
    const bool namesAKind = line.find("Type") != line.npos || line.find("locomotive") != line.npos;
    if (!namesAKind) line = line.substr(0, colon + 2) + value + (line.ends_with(',') ? "," : "");
  }
  return changed;
}

/// Starts from a seasoned player's folder, in which every file has been written more than once.
class StoredFiles : public JourneyTest {
 protected:
  // The holdings are read while the game still runs, and the folder is copied only after Quit,
  // when the last changes have been written. Tests compare with this pair, so nothing may be
  // played between the two.
  StoredFiles() {
    setup.remoteKeys = {{"rocket_damage", "50"}};  // So that there is a cache.
    Become(Career::Advanced);
    Launch();
    playtest::AutoPlayer(*this).PlayFor(6);
    owned = Holdings::Now();
    Quit();
    fs::copy(DataFolder(), sound.Path());
  }

  void ExpectPlayable() {
    Launch();
    PlayCarelessly(ShortOrSoak(2, 30));
  }

  // The content must match byte for byte, so a copy that was repaired or cut on the way does not
  // count.
  bool IsSetAside(const std::string& name, const std::string& content) const {
    return std::ranges::any_of(fs::directory_iterator(DataFolder()), [&](const fs::path& file) {
      return file.filename().string().starts_with(name + ".damaged-") && ReadWholeFile(file) == content;
    });
  }

  playtest::TemporaryFolder sound;
  Holdings owned;
};

enum class Damage { Truncated, Garbled, Emptied, Mistyped };

class DamagedFiles : public StoredFiles, public testing::WithParamInterface<Damage> {
 protected:
  std::string Spoil(const std::string& name) {
    std::string text = ReadWholeFile(DataFolder() / name);
    // Lies between a tenth and nine tenths of the file. Of 1000 bytes and a draw of 0.4, Truncated
    // keeps the first 400, and Garbled keeps 200 and overwrites the other 800.
    const std::size_t cut = text.size() * random.Range(0.1f, 0.9f);
    switch (GetParam()) {
      case Damage::Truncated:
        text.resize(cut);
        break;
      case Damage::Garbled:
        for (std::size_t i = cut / 2; i < text.size(); ++i) text[i] = static_cast<char>(random.Range(0, 256));
        break;
      case Damage::Emptied:
        text.clear();
        break;
      case Damage::Mistyped:
        // Still well-formed JSON in a .json file, but with a list where a number belongs, so the
        // parser accepts the text and only the reading of its values can fail. Other files get an
        // object of the wrong shape.
        text =
            name.ends_with(".json") ? WithValues(text, R"(["x"])") : R"({"remoteParams": [7, {"key": 1}]})";
        break;
    }
    WriteFile(DataFolder() / name, text);
    return text;
  }

  /// Damages those files of a sound folder, and expects a start with no more lost than the last change.
  void Survive(const std::vector<std::string>& names) {
    SCOPED_TRACE(testing::PrintToString(names));
    RestoreFrom(sound.Path());
    std::map<std::string, std::string> spoilt;
    for (const std::string& name : names) spoilt[name] = Spoil(name);
    Launch();
    // Read before any further play, which could earn back what the damage had cost. Level and gems
    // must be exact; the train may lose less than half of its worth, and the cards one level.
    const Holdings now = Holdings::Now();
    EXPECT_EQ(now.level, owned.level);
    EXPECT_EQ(now.gems, owned.gems);
    EXPECT_GT(now.trainWorth, owned.trainWorth / 2);
    EXPECT_GE(now.cardLevels, owned.cardLevels - 1);
    PlayCarelessly(ShortOrSoak(3, 20));
    for (const char* record : kRecords) {
      if (spoilt.contains(record)) {
        EXPECT_TRUE(IsSetAside(record, spoilt[record])) << record;
      }
    }
  }
};

TEST_P(DamagedFiles, GiveWayToTheirPreviousVersionsAndAreKept) {
  std::vector<std::string> all, current;
  for (const fs::path& file : fs::directory_iterator(sound.Path())) all.push_back(file.filename());
  std::ranges::sort(all);
  std::ranges::copy_if(all, std::back_inserter(current),
                       [](const std::string& name) { return !name.ends_with(".previous"); });
  // All current files are spoilt at once while their previous versions stay sound. The loop below,
  // which runs only in a soak, then spoils each file alone, previous versions included.
  Survive(current);
  for (int round = 0; round < ShortOrSoak(0, 3); ++round) {
    for (const std::string& name : all) Survive({name});
  }

  // With both versions gone there is nothing to keep, but still a game.
  RestoreFrom(sound.Path());
  for (const std::string& name : all) Spoil(name);
  ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, DamagedFiles,
                         testing::Values(Damage::Truncated, Damage::Garbled, Damage::Emptied,
                                         Damage::Mistyped));

TEST_F(StoredFiles, RecordsWithImpossibleNumbersStillGiveAGame) {
  for (const char* value : {"-7", "2147483647", "-2147483648", "null"}) {
    SCOPED_TRACE(value);
    RestoreFrom(sound.Path());
    for (const char* name : {"GameData.json", "AchievementPanelSaveData.json"}) {
      WriteFile(DataFolder() / name, WithValues(ReadWholeFile(DataFolder() / name), value));
    }
    ExpectPlayable();
  }
}

TEST_F(StoredFiles, PreferencesOfWrongTypesAndSizesStillGiveAGame) {
  Launch();
  PlayCarelessly(ShortOrSoak(0, 120));
  // Named here because the play above may not have stored them; the keys that it did store are
  // added below.
  std::set<std::string> keys{"rail_index",
                             "collection_room_index",
                             "collection_item_paid_brick_count",
                             "offer_activator_index",
                             "free_gift_panel_collected_element_index",
                             "owed_money",
                             "owed_bricks"};
  for (const auto& [key, value] : Prefs().All()) keys.insert(key);
  // The first choice sets all keys at once. A soak adds each key alone, since one bad value can
  // hide another.
  std::vector<std::set<std::string>> choices{keys};
  if (ShortOrSoak(false, true)) {
    for (const std::string& key : keys) choices.push_back({key});
  }
  for (const auto& choice : choices) {
    for (const platform::PreferenceValue& value :
         std::vector<platform::PreferenceValue>{"many", "9223372036854775807", 0.5f, INT_MIN, INT_MAX}) {
      SCOPED_TRACE(testing::PrintToString(std::pair(choice, value)));
      RestoreFrom(sound.Path());
      for (const std::string& key : choice) setup.prefs[key] = value;
      ExpectPlayable();
      EXPECT_THAT(log.TakeFaults(), testing::IsEmpty());
    }
  }
}

TEST_F(StoredFiles, OnAFullDiskTheGameStartsAndTheOldProgressStands) {
  {
    // Quit comes before the end of this scope, so the saving at the quit meets the full disk as
    // well. The launch after it has room again and must find the old progress, with no file taken
    // for damaged.
    const FullDisk full;
    Launch();
    EXPECT_EQ(Holdings::Now(), owned);
    PlayCarelessly(ShortOrSoak(6, 120));
    Quit();
  }
  Launch();
  EXPECT_EQ(Holdings::Now(), owned);
  EXPECT_FALSE(log.Contains("set aside"));
}

TEST_F(StoredFiles, AMissingFileIsTakenFromItsPreviousVersionWhichStaysAsItIs) {
  for (const std::string name : {"preferences.db", "GameData.json", "AchievementPanelSaveData.json"}) {
    SCOPED_TRACE(name);
    RestoreFrom(sound.Path());
    const fs::path previous = DataFolder() / (name + ".previous");
    // Compared after the quit, to show that neither the recovery nor the later saves replaced the
    // previous version.
    const std::string kept = ReadWholeFile(previous);
    fs::remove(DataFolder() / name);
    Launch();
    const Holdings now = Holdings::Now();
    EXPECT_EQ(now.level, owned.level);
    EXPECT_EQ(now.gems, owned.gems);
    EXPECT_GT(now.trainWorth, owned.trainWorth / 2);
    EXPECT_TRUE(log.Contains(name + " is missing; its previous version takes its place"));
    Quit();
    if (name == "preferences.db") {
      // Its previous version is the store of the last quit, which is the one brought back.
      fs::remove(DataFolder() / name);
      Launch();
      EXPECT_EQ(Holdings::Now().level, owned.level);
      Quit();
    } else {
      EXPECT_EQ(ReadWholeFile(previous), kept);
    }
  }
}

TEST_F(StoredFiles, ARecordThatCanBeNeitherReadNorSetAsideStopsTheLaunch) {
  for (const std::string name : {"GameData.json", "AchievementPanelSaveData.json"}) {
    SCOPED_TRACE(name);
    RestoreFrom(sound.Path());
    fs::remove(DataFolder() / name);
    // A directory under the record's name exists but cannot be read as a file, so this is not the
    // case of a missing record.
    fs::create_directory(DataFolder() / name);
    const int damaged = log.Count("is damaged");
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<engine::LaunchError>(
                                       testing::HasSubstr(name + " can be neither read")));
    // By those that asked for it within the frame, and not again in every frame after.
    EXPECT_LE(log.Count("is damaged"), damaged + 3);
    Quit();
    // Removes the directory only if it is empty, and throws otherwise.
    fs::remove(DataFolder() / name);
  }
}

using FailingWrites = JourneyTest;

TEST_F(FailingWrites, WhatWasBoughtMeanwhileOutlastsTheLevelAndIsStoredOnceThereIsRoom) {
  Holdings bought;
  {
    const FullDisk full;
    Boot();
    WinALevel();
    Wait(1);
    bought = Holdings::Now();
  }
  // Shows that the train grew during the level; otherwise the last comparison would prove nothing
  // about purchases.
  EXPECT_GT(bought.trainWorth, 1);
  // The disk has room again and the game still runs, so the waiting progress can be stored before
  // the next launch reads it.
  Wait(2);
  Launch();
  EXPECT_EQ(Holdings::Now(), bought);
}

}  // namespace
