#include "platform/settings.h"

#include <gmock/gmock.h>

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
  WriteFile(data.Path() / "settings.json", "not even read");
  WriteFile(elsewhere.Path() / "mine.json",
            R"({"remoteConfigFile": "keys.json", "entitlements": ["NoAds"]})");
  const Settings settings = LoadSettings(data.Path(), elsewhere.Path() / "mine.json");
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
  };
  const playtest::TemporaryFolder folder;
  for (const auto& [text, message] : cases) {
    WriteFile(folder.Path() / "settings.json", text);
    EXPECT_THAT([&] { LoadSettings(folder.Path()); },
                testing::ThrowsMessage<engine::LaunchError>(testing::HasSubstr("settings.json: " + message)));
  }
}

}  // namespace
}  // namespace platform
