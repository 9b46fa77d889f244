/*
 * Checks that preference changes are visible in memory at once but reach the disk only with
 * Commit, together, and that a full disk or a damaged database costs no more than it must. The
 * tests change the open store, then compare it with what AfterAKill reads from a copy of the
 * folder. That copy shows the stored state without closing the store under test.
 */
#include "platform/data/preferences.h"

#include <fmt/format.h>

#include "platform/data/data_folder.h"
#include "playtest/temporary_folder.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace platform {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  /// What a launch would find if the process died now, with the database still open.
  PreferenceMap AfterAKill() {
    const playtest::TemporaryFolder copy;
    std::filesystem::copy(folder.Path(), copy.Path());
    // The original folder is still held by the fixture's files, and a folder can have one holder
    // at a time, so the second store has to open the copy.
    const DataFolder copiedFiles(copy.Path());
    return Preferences(copiedFiles).All();
  }

  LogRecorder log;
  playtest::TemporaryFolder folder;
  DataFolder files{folder.Path()};
  // Optional so that a test can close the store with reset and open it again on the same folder.
  // Declared after files, it is also destroyed before them.
  std::optional<Preferences> prefs{files};
};

TEST_F(PreferencesTest, ChangesShowAtOnceAndAreStoredTogetherWithTheirTypes) {
  // The length is given because the text holds a null byte, where a plain literal would end: 29
  // bytes before it, the null, and two for the é make 32.
  const std::string awkward("'; DROP TABLE preferences; --\0é", 32);
  prefs->SetInt("gone", 1);
  prefs->Commit();
  prefs->DeleteKey("gone");
  prefs->SetInt("money", std::numeric_limits<int>::min());
  prefs->SetFloat("whole", 2);
  prefs->SetFloat("volume", 0.1f);
  prefs->SetString("digits", "12");
  prefs->SetString("empty", "");
  prefs->SetString(awkward, awkward);

  EXPECT_FALSE(prefs->HasKey("gone"));
  EXPECT_EQ(prefs->GetFloat("volume"), 0.1f);
  EXPECT_EQ(prefs->GetString("empty", "fallback"), "");
  // The text "12" is not converted: asking for another type gives the fallback.
  EXPECT_EQ(prefs->GetInt("digits", 5), 5);
  // Neither the deletion nor the new values have been committed, so the disk still has the one key
  // of the first commit.
  EXPECT_EQ(AfterAKill(), (PreferenceMap{{"gone", 1}}));
  prefs->Commit();
  EXPECT_EQ(AfterAKill(), prefs->All());
}

TEST_F(PreferencesTest, AFailedCommitKeepsTheOldDataAndIsMadeUpLater) {
  prefs->SetInt("money", 100);
  prefs->Commit();
  {
    const FullDisk full;
    // The same value again is no change, so this Commit writes nothing and does not notice the
    // full disk.
    prefs->SetInt("money", 100);
    prefs->Commit();
    EXPECT_FALSE(log.Contains("preferences")) << "Nothing has changed, so nothing is written";
    prefs->SetInt("money", 40);
    prefs->SetInt("wagons", 2);
    prefs->Commit();
  }
  EXPECT_TRUE(log.Contains("preferences"));
  EXPECT_EQ(AfterAKill(), (PreferenceMap{{"money", 100}}));
  // Nothing is set again before this call: the two changes of the failed commit are still waiting
  // and go out now.
  prefs->Commit();
  EXPECT_EQ(AfterAKill(), (PreferenceMap{{"money", 40}, {"wagons", 2}}));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndANewOneWorks) {
  prefs->SetInt("money", 1);
  prefs->Commit();
  prefs.reset();
  const std::string good = files.Read("preferences.db");
  const std::size_t half = good.size() / 2;
  int number = 0;
  // Three kinds of damage: no database at all, one cut off in the middle, and one whose beginning
  // is intact but whose second half is overwritten.
  for (const std::string& damaged :
       {std::string(500, 'x'), good.substr(0, half + 1), good.substr(0, half) + std::string(half, 'x')}) {
    files.Remove("preferences.db");
    WriteFile(folder.Path() / "preferences.db", damaged);
    prefs.emplace(files);
    EXPECT_TRUE(prefs->All().empty());
    // The damaged files of earlier rounds stay in the folder, so the number rises from 1 to 3, and
    // the bytes must be kept exactly as they were.
    EXPECT_EQ(files.Read(fmt::format("preferences.db.damaged-{}", ++number)), damaged);
    prefs->SetInt("money", 2);
    prefs->Commit();
    EXPECT_EQ(AfterAKill(), prefs->All());
    prefs.reset();
  }
}

}  // namespace
}  // namespace platform
