/*
 * Checks how the game copes when the network or its two servers fail, during a run and at launch.
 * The time server decides whether the game starts at all: without its answer the Retry button
 * appears. The remote keys are optional, and the last good ones are kept. The server tests
 * therefore first boot with good answers, which stores a wagon limit of 9, and then boot again
 * with bad ones in the same data folder.
 */
#include <future>

#include "foundation/remote/remote_manager.h"
#include "journeys/journey_test.h"
#include "platform/online/https.h"
#include "playtest/auto_player.h"
#include "playtest/state.h"
#include "support/files.h"
#include "support/tls_server.h"

namespace {

using Connection = JourneyTest;

TEST_F(Connection, LostInARunItStopsTheGunsUntilARetrySucceeds) {
  StartRun();
  SetNetwork(false);
  Until("Retry", 15);
  const int pieces = playtest::PiecesLeft();
  // A retry without a network must change nothing: the button returns, upgrades stay blocked and
  // no further piece falls.
  PressWhenReady("Retry");
  Wait(3);
  EXPECT_TRUE(CanPress("Retry"));
  EXPECT_FALSE(CanPress("AddWagon"));
  EXPECT_EQ(playtest::PiecesLeft(), pieces);

  SetNetwork(true);
  Tap("Retry");
  Until([&] { return playtest::PiecesLeft() < pieces; }, 90);
  EXPECT_FALSE(IsVisible("Retry"));
}

/// The game set up for real servers: one tells the time, the other has the remote keys.
class BadServer : public JourneyTest {
 protected:
  static constexpr const char* kKeys = R"({"max_wagon_count": "9"})";

  // Frees a handler that still waits in "/silent". This body runs before the members are
  // destroyed, so the server does not have to shut down around a blocked request.
  ~BadServer() override { release.set_value(); }

  static void Answer(const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", "Sat, 31 Jan 2026 10:00:00 GMT");
    response.body = kKeys;
  }

  void BootWith(const std::string& timeUrl, const std::string& keysUrl) {
    const platform::Settings settings{
        .timeServerUrl = timeUrl, .caFile = server.CaFile(), .remoteConfigUrl = keysUrl};
    // Written before the boot, which reads the addresses from this file.
    WriteFile(DataFolder() / "settings.json", platform::ToJson(settings).Dump());
    Boot();
  }

  bool Reaches(std::string_view element) {
    return PollUntil([this] { Frame(); }, [&] { return IsVisible(element); });
  }

  /// Expects the game scene, with the keys of an earlier launch.
  void ExpectAStart() {
    ASSERT_TRUE(Reaches("Hud"));
    // No bad answer in these tests offers a 9, so the value can only come from the stored keys.
    EXPECT_EQ(RemoteManager::Instance().MaxWagonCount(), 9);
    playtest::AutoPlayer(*this).PlayFor(2);
  }

  TlsServer server;
  std::promise<void> release;
};

TEST_F(BadServer, RubbishLeavesTheCachedKeys) {
  // The first answer is good and fills the cache. The others pair odd dates with a page that is no
  // JSON, values of the wrong type, very deep nesting and an endless number.
  const std::pair<const char*, std::string> answers[]{
      {"Sat, 31 Jan 2026 10:00:00 GMT", kKeys},
      {"teatime", "<html>Please log in\xff</html>"},
      {"Fri, 31 Dec 9999 23:59:59 GMT", R"({"max_wagon_count": 3, "more": [null]})"},
      {"Mon, 01 Jan 0001 00:00:00 GMT", std::string(100'000, '[')},
      {"Sat, 99 Jan 99999999999 99:99:99 GMT", std::string(3'000'000, '7')}};
  server.Start([answers](const httplib::Request& request, httplib::Response& response) {
    // The path carries the index: "/3" picks the fourth answer.
    const auto& [date, body] = answers[std::stoi(request.path.substr(1))];
    response.set_header("Date", date);
    response.body = body;
  });
  for (std::size_t i = 0; i < std::size(answers); ++i) {
    SCOPED_TRACE(answers[i].first);
    const std::string url = server.Url(fmt::format("/{}", i));
    BootWith(url, url);
    ExpectAStart();
  }
}

TEST_F(BadServer, AnAnswerTooLargeCountsAsNoAnswerAndIsNotReadToItsEnd) {
  server.Start([](const httplib::Request& request, httplib::Response& response) {
    Answer(request, response);
    if (request.path == "/endless") AnswerWithoutEnd(response);
    if (request.path == "/wordy") AnswerWordily(response);
  });
  BootWith(server.Url(), server.Url());
  ExpectAStart();

  // The time server's page is never read, so its length does not matter.
  BootWith(server.Url("/endless"), server.Url("/endless"));
  ExpectAStart();
  EXPECT_TRUE(log.Contains("remoteConfigUrl: the answer is larger than 256 KiB"));
  // No address for the keys this time, so the Retry button can only be due to the time server.
  BootWith(server.Url("/wordy"), "");
  ASSERT_TRUE(Reaches("Retry"));
  EXPECT_TRUE(log.Contains("No connection: the answer is larger than 64 KiB"));
}

TEST_F(BadServer, SilenceOrABadCertificateCountsAsNoAnswer) {
  // A shared future can be waited on by several requests at once, and one `set_value` ends them
  // all.
  server.Start([released = release.get_future().share()](const httplib::Request& request,
                                                         httplib::Response& response) {
    if (request.path == "/silent") released.wait();
    Answer(request, response);
  });
  TlsServer impostor;
  // The game is told to accept the authority of `server` only. If it accepted this answer as well,
  // the limit would become 1.
  impostor.Start([](const httplib::Request&, httplib::Response& response) {
    response.body = R"({"max_wagon_count": "1"})";
  });
  BootWith(server.Url(), server.Url());
  ExpectAStart();

  for (const std::string& bad : {server.Url("/silent"), impostor.Url()}) {
    SCOPED_TRACE(bad);
    if (ShortOrSoak(true, false)) {
      // Short runs swap in a client that gives up after half a second, so the silent server does
      // not hold them up.
      setup.prepareServices = [this](platform::Services& services) {
        services.network.web = platform::MakeHttps(server.CaFile(), std::chrono::milliseconds(500));
      };
    }
    // The same bad address is tried in both roles: as time server it blocks the start, as key
    // server it does not.
    BootWith(bad, "");
    ASSERT_TRUE(Reaches("Retry"));
    BootWith("", bad);
    ExpectAStart();
  }
}

}  // namespace
