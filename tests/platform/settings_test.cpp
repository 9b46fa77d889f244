/*
 * Checks how the launch settings are found, read and refused. LoadSettings takes settings.json
 * from the data folder unless a file is named. Problems end in a LaunchError that names the file
 * and, for a bad value, the member. The tests cover which file wins, what its relative names refer
 * to, the mistakes in its members, and the limits on what kind and size of file is read at all.
 */
#include "platform/settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "playtest/temporary_folder.h"
#include "support/files.h"

namespace platform {
namespace {

TEST(Settings, OnlyTheDefaultFileMayBeMissing) {
  const playtest::TemporaryFolder folder;
  EXPECT_EQ(LoadSettings(folder.Path()).timeServerUrl, "");
  EXPECT_THROW(LoadSettings(folder.Path(), folder.Path() / "mine.json"), engine::LaunchError);
}

TEST(Settings, ANamedFileWinsAndItsFileNamesCountFromItsFolder) {
  const playtest::TemporaryFolder data, elsewhere;
  // This is not even JSON, so the launch would fail if the default file were read in spite of the
  // named one.
  WriteFile(data.Path() / "settings.json", "not even read");
  WriteFile(elsewhere.Path() / "mine.json",
            R"({"remoteConfigFile": "keys.json", "entitlements": ["NoAds"]})");
  const Settings settings = LoadSettings(data.Path(), elsewhere.Path() / "mine.json");
  // No keys.json exists there: the name is resolved against the folder of the settings file, but
  // the file itself may be missing at this point.
  EXPECT_EQ(settings.remoteConfigFile, elsewhere.Path() / "keys.json");
  EXPECT_THAT(settings.entitlements, testing::ElementsAre("NoAds"));
}

TEST(Settings, AMistakeStopsTheLaunchAndIsNamed) {
  const std::pair<const char*, std::string> cases[] = {
      {R"({"timeServer": ""})", "timeServer: unknown member"},
      {R"({"entitlements": "NoAds"})", "entitlements: expected an array"},
      {R"({"timeServerUrl": "http://example.org"})", "timeServerUrl must begin with https://"},
      {R"({"remoteConfigUrl": "file:///keys"})", "remoteConfigUrl must begin with https://"},
      {R"({"remoteConfigUrl": "https://a", "remoteConfigFile": "b"})",
       "remoteConfigFile and remoteConfigUrl"},
      {R"({"cipherKey": "short"})", "cipherKey must be 8 bytes"},
      {R"({"caFile": "lost.pem"})", "caFile: "},
      {R"({"caFile": "/dev/null"})", "caFile: /dev/null is a device, not a file"},
      {R"({"caFile": "/"})", "caFile: / is a folder, not a file"},
      {R"({"remoteConfigFile": "/dev/zero"})", "remoteConfigFile: /dev/zero is a device, not a file"},
      {R"({"timeServerUrl": "https://"})", "timeServerUrl has no host"},
      {R"({"timeServerUrl": "https://example.com\u0000/time"})", "timeServerUrl holds a control character"},
      {R"({"remoteConfigUrl": "https://exa\nmple.com"})", "remoteConfigUrl holds a control character"},
      {R"({"remoteConfigUrl": "https://example.com:http"})", "remoteConfigUrl is not an address"},
  };
  const playtest::TemporaryFolder folder;
  for (const auto& [text, message] : cases) {
    WriteFile(folder.Path() / "settings.json", text);
    EXPECT_THAT([&] { LoadSettings(folder.Path()); },
                testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr("settings.json: " + message)));
  }
}

TEST(Settings, OnlyAFileOfFittingSizeIsReadAndReadingStopsThere) {
  const playtest::TemporaryFolder folder;
  const auto fifo = folder.Path() / "fifo.json";
  // Opening a FIFO for reading normally blocks until someone writes to it, so the kind of file has
  // to be found out without waiting for content.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto large = folder.Path() / "large.json";
  // Valid JSON of 65,538 bytes, two over the limit, so nothing but its size can be the reason for
  // the refusal.
  WriteFile(large, "{" + std::string(64 * 1024, ' ') + "}");
  std::filesystem::create_directory(folder.Path() / "folder.json");
  const std::pair<std::filesystem::path, std::string> cases[]{
      {"/dev/zero", "/dev/zero is a device, not a file"},
      {fifo, "fifo.json is not a regular file"},
      {large, "large.json is larger than 64 KiB"},
      {folder.Path() / "folder.json", "folder.json is a folder, not a file"},
  };
  for (const auto& [file, message] : cases) {
    EXPECT_THAT([&] { LoadSettings(folder.Path(), file); },
                testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr(message)));
  }

  // A missing default file is fine, but something else under its name is not.
  std::filesystem::rename(folder.Path() / "folder.json", folder.Path() / "settings.json");
  EXPECT_THAT([&] { LoadSettings(folder.Path()); },
              testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr("settings.json is a folder")));
  // About 60 KiB of padding stays under the limit, so a large file is still accepted if it fits.
  WriteFile(large, R"({"remoteConfigFile": "not yet there.json"})" + std::string(60 * 1024, ' '));
  EXPECT_EQ(LoadSettings(folder.Path(), large).remoteConfigFile, folder.Path() / "not yet there.json");
}

}  // namespace
}  // namespace platform
