/*
 * Checks the services that work without a real backend: a time server answered from the device's
 * clock, remote configuration read from a file, and analytics written as lines of JSON. Network
 * answers are delivered by the next Frame, while a fetch from a file has its status at once.
 * Fetched values stay apart from the active ones until Activate is called, which is why the tests
 * check values before and after it.
 */
#include <gmock/gmock.h>

#include "platform/online/http_date.h"
#include "support/files.h"
#include "support/platform_test.h"

namespace platform {
namespace {

using namespace std::chrono;
using testing::ElementsAre;

class EmbeddedServices : public PlatformTest {
 protected:
  // Writes the text to keys.json and builds a new backend on it, so each call is one fetch of new
  // content. With the default age of 0 an earlier fetch does not count as fresh enough.
  FetchStatus Fetch(std::string_view fileText, seconds maximumAge = 0s) {
    const auto file = folder.Path() / "keys.json";
    WriteFile(file, fileText);
    config.backend = MakeRemoteBackend({.remoteConfigFile = file}, services.network);
    config.Fetch(maximumAge, {});
    return config.LastFetchStatus();
  }

  RemoteConfig& config = services.remoteConfig;
};

TEST_F(EmbeddedServices, TheTimeServerGivesTheDevicesClockUntilTheNetworkIsCut) {
  const sys_seconds now = sys_days(2026y / January / 31) + 10h;
  clock.SetUtcNow(now);
  std::vector<WebResponse> answers;
  const WebCallback collect{kNobody, [&](const WebResponse& response) { answers.push_back(response); }};
  services.network.Get({.url = services.network.TimeServerUrl()}, collect);
  // The first request is already made and keeps its answer; the second is made after the cut and
  // fails. Both wait for Frame.
  services.network.SetConnected(false);
  services.network.Get({.url = services.network.TimeServerUrl()}, collect);
  EXPECT_TRUE(answers.empty());
  Frame();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].Header("date"), "Sat, 31 Jan 2026 10:00:00 GMT");
  EXPECT_EQ(ParseHttpDate(answers[0].Header("date")), now);
  EXPECT_FALSE(answers[1].connected);
}

TEST_F(EmbeddedServices, FetchedKeysCountOnceActivatedAndBeatTheDefaults) {
  config.SetDefaults({{"a", "default"}, {"m", "default"}}, {});
  EXPECT_EQ(Fetch(R"({"z": "1", "a": "2"})"), FetchStatus::Success);
  EXPECT_EQ(config.Value("a"), "default");
  // The last fetch is younger than 60 seconds, so the file is not taken, and Activate below still
  // puts "2" in force.
  Fetch(R"({"a": "too soon"})", 60s);
  config.Activate({});
  // Fetched keys come first, in the order of the file, then those that have just a default.
  EXPECT_THAT(config.Keys(), ElementsAre("z", "a", "m"));
  EXPECT_EQ(config.Value("a"), "2");

  for (const char* bad : {"{", "[]", R"({"a": 1})"}) EXPECT_EQ(Fetch(bad), FetchStatus::Failure) << bad;
  config.Activate({});
  EXPECT_EQ(config.Value("a"), "2");
}

TEST_F(EmbeddedServices, RemoteValuesLargerThanTheyCanBeAreNotReadAndTheOldOnesStand) {
  constexpr std::size_t kLimit = 256 * 1024;
  const auto withLength = [](std::size_t length) {
    // The text around the value takes 9 bytes, 7 before it and 2 after, so the whole file has
    // exactly the given length.
    return R"({"a": ")" + std::string(length - 9, '2') + "\"}";
  };
  EXPECT_EQ(Fetch(withLength(kLimit)), FetchStatus::Success);
  config.Activate({});
  EXPECT_EQ(Fetch(withLength(kLimit + 1)), FetchStatus::Failure);
  EXPECT_TRUE(log.Contains("keys.json is larger than 256 KiB; the cached or built-in values stand"));
  // Nothing new was fetched, so activating again leaves the value of the file that just fitted:
  // the limit less those 9 bytes.
  config.Activate({});
  EXPECT_EQ(config.Value("a").size(), kLimit - 9);
}

TEST_F(EmbeddedServices, EventsAndNoticesBecomeLinesAndAFullDiskIsOnlyLogged) {
  // The repeated name is intended: both parameters are written, in order, one as a number and one
  // as text.
  services.analytics->LogEvent("hit", {{"level", 3}, {"value", 0.5}, {"level", "3"}});
  services.publisher->LevelStarted({.level = 3});
  {
    const FullDisk full;
    services.analytics->LogEvent("lost", {});
    services.analytics->LogEvent("lost too", {});
  }
  // Two events were lost but one message is logged, and neither event leaves a partial line in the
  // file.
  EXPECT_EQ(log.Count("analytics.jsonl"), 1);
  EXPECT_EQ(services.files.Read("analytics.jsonl"),
            R"({"name":"hit","parameters":[{"name":"level","value":3},{"name":"value","value":0.5},)"
            R"({"name":"level","value":"3"}]})"
            "\n"
            R"({"name":"publisher_level_started","parameters":[{"name":"level_type","value":"Regular"},)"
            R"({"name":"level","value":3}]})"
            "\n");
}

}  // namespace
}  // namespace platform
