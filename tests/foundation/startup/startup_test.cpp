/*
 * Starts the game through its opening scenes and checks what holds back the main scene: the logo,
 * the remote config fetch and the network. Most tests replace the remote config backend and the
 * permissions with fakes that record calls, and drive them in the order ScriptServices, Boot,
 * AnswerFetch, Until(InGame). The last test uses a real local TLS server instead and must not
 * touch the fakes. Files in the data folder outlive a boot, so one boot can read the cache that an
 * earlier one wrote.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "foundation/network/network_connection.h"
#include "foundation/network/network_error_panel.h"
#include "foundation/remote/brovent_remote_config.h"
#include "foundation/startup/brovent_games_core.h"
#include "foundation/startup/sdk_actions.h"
#include "foundation/startup/sdk_network_failed_panel.h"
#include "foundation/state/time_scale_controller.h"
#include "platform/online/http_date.h"
#include "support/files.h"
#include "support/game_test.h"
#include "support/tls_server.h"

namespace {

constexpr const char* kCache = "REMOTE_CONFIG_DATA";
constexpr const char* kFailedToast = "Internet connection failed!";
constexpr const char* kServerDate = "Tue, 05 May 2026 08:30:00 GMT";

/// Answers when, and as, the test says.
struct ScriptedBackend : platform::RemoteBackend {
  platform::DependencyStatus status = platform::DependencyStatus::Available;
  // Callbacks are kept rather than called, so a fetch stays open until the test answers it.
  // Nothing is removed, so the size also counts the fetches started.
  std::vector<Callback> downloads;

  platform::DependencyStatus CheckDependencies() override { return status; }
  void Download(Callback done) override { downloads.push_back(done); }
};

struct CountedPermissions : platform::Permissions {
  bool granted = false;
  int requests = 0;

  bool IsGranted(std::string_view) const override { return granted; }
  void Request(std::string_view) override { ++requests; }
};

class StartUp : public GameTest {
 protected:
  void ScriptServices(platform::DependencyStatus status = platform::DependencyStatus::Available) {
    // Only stores a callback, so it must come before Boot or Launch. Inside it, Backend() goes
    // through platform::Current(), which works only if the services being prepared are already the
    // current ones.
    setup.prepareServices = [status](platform::Services& services) {
      services.remoteConfig.backend = std::make_unique<ScriptedBackend>();
      services.permissions = std::make_unique<CountedPermissions>();
      Backend().status = status;
    };
  }

  // Waits until a fetch has begun, then answers the newest one. An empty optional plays a failed
  // fetch, an empty table a successful one that brought no keys.
  void AnswerFetch(const std::optional<platform::RemoteTable>& table) {
    Until([] { return !Backend().downloads.empty(); });
    Backend().downloads.back()(table);
  }

  template <class Panel>
  void TapRetry() {
    Wait(0.5);
    Tap(RetryButton<Panel>());
  }

  template <class Panel>
  static std::string RetryButton() {
    // Goes through the panel's own field, so the tests don't depend on where the button sits in
    // the scene. The panel must already exist.
    return playtest::PathOf(The<Panel>().retryConnectionButton->Object());
  }

  static ScriptedBackend& Backend() {
    // The cast holds only after ScriptServices has installed the fake; with the real backend it
    // would be undefined behaviour.
    return static_cast<ScriptedBackend&>(*platform::Current().remoteConfig.backend);
  }
  static CountedPermissions& Permissions() {
    return static_cast<CountedPermissions&>(*platform::Current().permissions);
  }
  static bool InGame() { return engine::scenes::CurrentName() == "Main"; }
  static bool ShowsToast() { return std::ranges::count(VisibleTexts(), kFailedToast) > 0; }
  static std::string Greeting() { return BroventRemoteConfig::Instance().Get("greeting", "built in"); }
};

TEST_F(StartUp, TheGameSceneWaitsForTheLogo) {
  ScriptServices();
  Boot();
  bool logoEnded = false;
  // Added before the fetch is answered, so the flag tells whether the logo had ended by the time
  // the main scene opened.
  SDKActions::Instance().OnSDKLogoAnimationCompleted.Add(engine::Owner::Nobody(), [&] { logoEnded = true; });
  AnswerFetch(platform::RemoteTable{});
  Until(InGame);
  EXPECT_TRUE(logoEnded);
  EXPECT_EQ(Permissions().requests, 1);
  // A successful fetch without keys leaves no cache file behind.
  EXPECT_FALSE(platform::Current().files.Exists(kCache));
}

TEST_F(StartUp, TheGameSceneWaitsForASlowFetch) {
  ScriptServices();
  Boot();
  Permissions().granted = true;
  // Long enough for everything but the fetch to finish, so the scene must then follow the answer
  // within 0.2 seconds.
  Wait(kPatience);
  EXPECT_FALSE(InGame());
  AnswerFetch({{{"greeting", "late"}}});
  Until(InGame, 0.2);
  EXPECT_EQ(Greeting(), "late");
  EXPECT_EQ(Permissions().requests, 0);
}

TEST_F(StartUp, TheCacheServesUntilAFetchSucceedsAndOnlyKeysRewriteIt) {
  ScriptServices();
  // Each call boots again on the same data folder, so every expectation below depends on what the
  // calls before it left in the cache.
  const auto greetingAfter = [&](const std::optional<platform::RemoteTable>& fetched) {
    Boot();
    AnswerFetch(fetched);
    Until(InGame);
    return Greeting();
  };
  WriteFile(DataFolder() / kCache, "{damaged");
  EXPECT_EQ(greetingAfter(std::nullopt), "built in");
  EXPECT_EQ(greetingAfter({{{"greeting", "hello"}, {"a", "1"}}}), "hello");
  // Parsing and dumping again compares the content and the order of the keys, not the spacing of
  // the file.
  EXPECT_EQ(
      platform::Json::Parse(platform::Current().files.Read(kCache)).Dump(),
      R"({"tag":"NO_TAG","remoteParams":[{"key":"greeting","value":"hello"},{"key":"a","value":"1"}]})");
  // The empty table counts for this run, which therefore falls back to "built in", but it doesn't
  // overwrite the file: the failed fetch after it still finds "hello".
  EXPECT_EQ(greetingAfter(platform::RemoteTable{}), "built in");
  EXPECT_EQ(greetingAfter(std::nullopt), "hello");

  // With the dependencies unavailable no fetch is answered at all, and the cached value has to be
  // there right after the launch.
  ScriptServices(platform::DependencyStatus::Unavailable);
  Launch();
  EXPECT_EQ(Greeting(), "hello");
  EXPECT_TRUE(log.Contains("Unavailable"));
}

TEST_F(StartUp, OfflineItWaitsForARetryThatSucceeds) {
  ScriptServices();
  SetNetwork(false);
  Boot();
  Wait(kPatience);
  EXPECT_FALSE(InGame());
  EXPECT_FALSE(ShowsToast());

  // The second failure comes while the first toast shows, and gets its own half second.
  for (int failure = 0; failure < 2; ++failure) {
    Tap(RetryButton<SDKNetworkFailedPanel>());
    // Counting from the first tap, the second comes at about 0.4 and this check at 0.8, past the
    // 0.5 at which the first toast would have ended. The wait after the loop reaches 1.0, past the
    // second toast's end at 0.9.
    Wait(0.4);
    EXPECT_TRUE(ShowsToast());
  }
  Wait(0.2);
  EXPECT_FALSE(ShowsToast());

  SetNetwork(true);
  TapRetry<SDKNetworkFailedPanel>();
  AnswerFetch(platform::RemoteTable{});
  EXPECT_FALSE(IsVisible(RetryButton<SDKNetworkFailedPanel>()));
  Until(InGame);
  // The two failed retries never reached the backend; only the successful one started a download.
  EXPECT_EQ(Backend().downloads.size(), 1u);
}

TEST_F(StartUp, ASecondCoreRemovesItselfWithoutStartingAnything) {
  ScriptServices();
  Boot();
  AnswerFetch(platform::RemoteTable{});
  Until(InGame);
  const auto first = BroventGamesCore::Instance();
  // Loading the first scene again brings a second core into being. The first must be the one that
  // survives, and no further fetch may start.
  engine::scenes::Load(0);
  Wait(1);
  EXPECT_THAT(engine::FindComponents<BroventGamesCore>(), testing::ElementsAre(first));
  EXPECT_EQ(Backend().downloads.size(), 1u);
}

TEST_F(StartUp, OverHttpsADownServerBlocksTheStartAndLaterFreezesPlay) {
  const auto serve = [](const httplib::Request& request, httplib::Response& response) {
    response.set_header("Date", kServerDate);
    if (request.path == "/keys") response.body = R"({"greeting": "from afar"})";
  };
  // Frames keep running between the polls, because the answers come from a real server and not
  // from the test.
  const auto waitFor = [&](auto condition) { return PollUntil([&] { Frame(); }, condition); };
  TlsServer server;
  server.Start(serve);
  server.Stop();
  // Written once and before Boot, so these URLs have to stay valid each time the server stops and
  // starts again.
  const platform::Settings settings{.timeServerUrl = server.Url("/time"),
                                    .caFile = server.CaFile(),
                                    .remoteConfigUrl = server.Url("/keys")};
  WriteFile(DataFolder() / "settings.json", platform::ToJson(settings).Dump());

  Boot();
  ASSERT_TRUE(waitFor([] { return IsVisible(RetryButton<SDKNetworkFailedPanel>()); }));
  TapRetry<SDKNetworkFailedPanel>();
  ASSERT_TRUE(waitFor(ShowsToast));
  server.Start(serve);
  TapRetry<SDKNetworkFailedPanel>();
  ASSERT_TRUE(waitFor(InGame));
  EXPECT_EQ(Greeting(), "from afar");
  // The day comes from the server's Date header, not from the clock of the machine that runs the
  // test.
  EXPECT_EQ(NetworkConnection::Today(), platform::ParseHttpDate(kServerDate));

  // The path is looked up once, while the panel is still hidden, and then serves both outages.
  const std::string retry = RetryButton<NetworkErrorPanel>();
  for (int outage = 0; outage < 2; ++outage) {
    server.Stop();
    ASSERT_TRUE(waitFor([&] { return IsVisible(retry); }));
    EXPECT_EQ(engine::time::Scale(), 0);
    server.Start(serve);
    TapRetry<NetworkErrorPanel>();
    ASSERT_TRUE(waitFor([&] { return !IsVisible(retry); }));
    // Ending the outage lifts only the freeze. If something else still asks for a stop, the scale
    // has to stay 0, so the expected value depends on the count.
    EXPECT_EQ(engine::time::Scale(), The<TimeScaleController>().StopRequestCount() > 0 ? 0 : 1);
  }
}

}  // namespace
