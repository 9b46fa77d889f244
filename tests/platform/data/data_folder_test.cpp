/*
 * Checks how a data folder is held by one owner at a time, how it replaces, sets aside and appends
 * to files, and what is left when the disk fills up. The fixture opens a DataFolder on a fresh
 * temporary folder, and the tests judge the outcome by reading files back by name.
 */
#include "platform/data/data_folder.h"

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderTest : public testing::Test {
 protected:
  void Save(std::string_view text) { files.ReplaceKeepingPrevious("save", text, Durability::Synced); }

  playtest::TemporaryFolder folder;
  DataFolder files{folder.Path()};
};

TEST_F(DataFolderTest, OneGameAtATimeHoldsIt) {
  const auto path = folder.Path() / "made" / "on demand";
  {
    const DataFolder first(path);
    EXPECT_THAT([&] { DataFolder second(path); }, ThrowsMessage<engine::LaunchError>(HasSubstr("Another")));
  }
  EXPECT_NO_THROW(DataFolder{path});
}

TEST_F(DataFolderTest, AnUnusableOneStopsTheLaunch) {
  Save("a file");
  // "save" is a regular file by now, so no folder can be made beneath it.
  EXPECT_THAT([&] { DataFolder below(folder.Path() / "save" / "data"); },
              ThrowsMessage<engine::LaunchError>(HasSubstr("--data-dir")));
}

TEST_F(DataFolderTest, AWriteThatBreaksOffLeavesBothVersions) {
  Save("first");
  Save("second");
  {
    const FullDisk full;
    EXPECT_THROW(Save("third and longest"), FileError);
    EXPECT_THROW(files.Replace("save", "third and longest", Durability::Unsynced), FileError);
  }
  EXPECT_EQ(files.Read("save"), "second");
  EXPECT_EQ(files.Read("save.previous"), "first");
  // Shorter than the write that broke off, so any bytes left over from that one would show up
  // behind the 4.
  Save("4");
  EXPECT_EQ(files.Read("save"), "4");
}

TEST_F(DataFolderTest, SettingAsideBringsBackThePreviousVersionAndOverwritesNothing) {
  Save("first");
  Save("second");
  files.SetAside("save");
  EXPECT_EQ(files.Read("save"), "first");
  // The first call moved "second" away and put "first" in its place. This one finds no previous
  // version to bring back, so "save" is gone afterwards.
  files.SetAside("save");
  EXPECT_THROW(files.Read("save"), FileError);
  EXPECT_EQ(files.Read("save.damaged-1"), "second");
  EXPECT_EQ(files.Read("save.damaged-2"), "first");
}

TEST_F(DataFolderTest, ALogStaysBoundedAndKeepsWholeLines) {
  // Each line has 3 bytes and the limit is 7: two lines fit, a third would make 9. So b1 moves the
  // a lines to log.previous, and c1 moves the b lines there over them.
  for (const char* line : {"a1\n", "a2\n", "b1\n", "b2\n", "c1\n"}) files.Append("log", line, 7);
  EXPECT_EQ(files.Read("log.previous"), "b1\nb2\n");
  EXPECT_EQ(files.Read("log"), "c1\n");
}

}  // namespace
}  // namespace platform
