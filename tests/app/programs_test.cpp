/*
 * Runs the installed programs through a shell and checks what a user or a script would see of
 * them: the exit status, the text and the files left behind. The fixture gives each test a
 * temporary folder, which is the working directory of its commands, so the relative names in them
 * mean files that the test wrote there. Failing input is tried without a display first, then on a
 * virtual one, where the message box is photographed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/windowed_game.h"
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
  // The command goes in last, after the assignments, so it can use "$game" and "$playtest", and
  // can set again for itself a variable that was unset here. The paths stand in single quotes, so
  // a folder with spaces works but one with a quote in it would not.
  Outcome Run(const std::string& command) const {
    return RunInShell(
        fmt::format("cd '{}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER {}; export XDG_DATA_HOME=$PWD "
                    "XDG_RUNTIME_DIR=$PWD; "
                    "game='{}' playtest='{}'; {}",
                    folder.Path().string(), app::kNoMessageBoxVariable,
                    engine::resources::InstalledFile("rubbleline").string(),
                    engine::resources::InstalledFile("playtest").string(), command));
  }

  playtest::TemporaryFolder folder;
};

TEST_F(ProgramsTest, BadInputGivesOneLineAndAFailure) {
  WriteFile(folder.Path() / "bad.json", R"({"colour": 1})");
  WriteFile(folder.Path() / "greedy.json", R"({"entitlements": ["NoAds", "Everything"]})");
  WriteFile(folder.Path() / "hostless.json", R"({"timeServerUrl": "https://"})");
  WriteFile(folder.Path() / "endless.json", R"({"remoteConfigFile": "/dev/zero"})");
  WriteFile(folder.Path() / "rootless.json", R"({"caFile": "."})");
  // 65,536 spaces and "{}" make 65,538 bytes, two over the limit. The content is valid JSON, so
  // the size is the one reason to refuse it.
  WriteFile(folder.Path() / "large.json", std::string(64 * 1024, ' ') + "{}");
  std::filesystem::create_directory(folder.Path() / "spoilt");
  WriteFile(folder.Path() / "spoilt" / "settings.json", R"({"timeServerUrl": "https://time\u0000.example"})");
  // Must live until the loop is done: the case "--data-dir held" is refused because this object is
  // using the folder.
  const platform::DataFolder held(folder.Path() / "held");
  // Pairs of a command and a part of its message. In the piped cases the shell reports the status
  // of the last command, which is the program under test and not echo.
  const std::pair<std::string, std::string> cases[]{
      {R"("$game" --turbo)", "Unknown option --turbo"},
      {R"("$game" --settings bad.json)", "colour"},
      {R"("$game" --settings greedy.json)", "Everything"},
      {R"("$game" --settings absent.json)", "absent.json"},
      {R"("$game" --settings hostless.json)", "hostless.json: timeServerUrl has no host"},
      {R"("$game" --settings endless.json)", "remoteConfigFile: /dev/zero is a device, not a file"},
      {R"("$game" --settings rootless.json)", "caFile: "},
      {R"("$game" --settings large.json)", "large.json is larger than 64 KiB"},
      {R"("$game" --settings /dev/zero)", "/dev/zero is a device, not a file"},
      {R"("$game" --data-dir spoilt)", "spoilt/settings.json: timeServerUrl holds a control character"},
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
    // Counts line ends, so a message without its newline fails just as one with a second line
    // does.
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

TEST_F(ProgramsTest, OnADesktopARefusalIsShownInABoxAsWell) {
  WriteFile(folder.Path() / "hostless.json", R"({"timeServerUrl": "https://"})");
  const platform::DataFolder held(folder.Path() / "held");
  constexpr const char* kDesktop = "xvfb-run -a -s '-screen 0 900x600x24'";
  const std::pair<std::string, std::string> refusals[]{
      {"--settings hostless.json", "timeServerUrl has no host"},
      {"--data-dir held", "Another running game uses the data folder"}};
  for (const auto& [options, message] : refusals) {
    SCOPED_TRACE(options);
    const Outcome boxed =
        Run(fmt::format(R"({} '{}' "$game" box.png {})", kDesktop, REFUSAL_IN_A_BOX_SCRIPT, options));
    EXPECT_EQ(boxed.status, 1) << boxed.output;
    EXPECT_THAT(boxed.output, HasSubstr(message));
    const Outcome colours = Run("identify -format %k box.png");
    // Here %k is the number of different colours in the picture. If identify fails, atoi finds no
    // number and returns 0, which fails the check as well.
    EXPECT_GT(std::atoi(colours.output.c_str()), 2) << "The box shows its text on the screen";
    // Otherwise the second refusal could pass on the picture of the first.
    std::filesystem::remove(folder.Path() / "box.png");
  }

  // For scripts: without a box there is nobody to press it, and so nothing to wait for.
  const Outcome quiet = Run(fmt::format(R"({}=1 timeout 60 {} "$game" --settings hostless.json)",
                                        app::kNoMessageBoxVariable, kDesktop));
  // When its time is up, timeout exits with 124, so a 1 also shows that the game ended by itself.
  EXPECT_EQ(quiet.status, 1) << quiet.output;
  EXPECT_THAT(quiet.output, HasSubstr("timeServerUrl has no host"));
}

TEST_F(ProgramsTest, APlaytestReadsItsScriptFromAPipe) {
  // The raw string leaves \n to printf. The last line, "state", has no line end and must be obeyed
  // all the same, and the folder "out" does not exist until the shot is taken.
  const Outcome outcome = Run(R"(printf 'wait 0.1\nshot out/a.png\nstate' | "$playtest" --pref Level=7 -)");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr(R"("level":7)"));
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "out/a.png"));
}

}  // namespace
