#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "platform/data/data_folder.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"
#include "support/shell_command.h"

namespace {

using testing::HasSubstr;

/// The real programs, as `$game` and `$playtest`, in an empty folder on a machine without a display.
class ProgramsTest : public testing::Test {
 protected:
  Outcome Run(const std::string& command) const {
    return RunInShell(
        fmt::format("cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export XDG_DATA_HOME=$PWD "
                    "XDG_RUNTIME_DIR=$PWD; "
                    "game='{}' playtest='{}'; {}",
                    folder.Path().string(), engine::resources::InstalledFile("rubbleline").string(),
                    engine::resources::InstalledFile("playtest").string(), command));
  }

  playtest::TemporaryFolder folder;
};

TEST_F(ProgramsTest, BadInputGivesOneLineAndAFailure) {
  WriteFile(folder.Path() / "bad.json", R"({"colour": 1})");
  WriteFile(folder.Path() / "greedy.json", R"({"entitlements": ["NoAds", "Everything"]})");
  const platform::DataFolder held(folder.Path() / "held");
  const std::pair<std::string, std::string> cases[]{
      {R"("$game" --turbo)", "Unknown option --turbo"},
      {R"("$game" --settings bad.json)", "colour"},
      {R"("$game" --settings greedy.json)", "Everything"},
      {R"("$game" --settings absent.json)", "absent.json"},
      {R"("$game" --data-dir /dev/null/data)", "--data-dir"},
      {R"("$game" --data-dir held)", "held"},
      {R"("$game")", "./run playtest"},
      {R"("$playtest" absent.txt)", "absent.txt"},
      {R"(echo tap Nobody | "$playtest" -)", "Nobody"},
      {R"(echo shot a.png | SDL_VIDEO_GL_DRIVER=absent.so __EGL_VENDOR_LIBRARY_FILENAMES=absent "$playtest" -)",
       "OpenGL ES 3"},
      {R"(cp "$playtest" alone; ./alone)", "is missing"}};
  for (const auto& [command, expected] : cases) {
    SCOPED_TRACE(command);
    const Outcome outcome = Run(command);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr(expected));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(ProgramsTest, APlaytestReadsItsScriptFromAPipe) {
  const Outcome outcome = Run(R"(printf 'wait 0.1\nshot out/a.png\nstate' | "$playtest" --pref Level=7 -)");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr(R"("level":7)"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "out/a.png"));
}

}  // namespace
