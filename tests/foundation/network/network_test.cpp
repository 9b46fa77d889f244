/*
 * Plays out lost and regained connections without a network. Requests collect in a scripted web
 * service until the test answers them, and the callbacks then drive the connection check, the
 * polling listener and the error panel. These parts affect one another through the events of
 * ActionManager, so some tests raise an event directly and others run the whole chain from a
 * failed poll to a paused game and back.
 */
#include "engine/core/time.h"
#include "foundation/network/network_connection.h"
#include "foundation/network/network_error_panel.h"
#include "foundation/network/network_listener.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/time_scale_controller.h"
#include "support/platform_test.h"

namespace {

using namespace std::chrono;
using engine::SceneObject;

// The same moment as the default date header of Answer, so the two must change together.
constexpr DateTime kMorning = sys_days(2026y / January / 31) + 10h;

/// A time server that answers when, and as, the test says.
struct ScriptedWeb : platform::Web {
  // Callbacks of the requests not yet answered, in the order in which they were made.
  std::vector<platform::WebCallback> open;

  void Get(const platform::WebRequest&, platform::WebCallback done) override { open.push_back(done); }
};

class NetworkTest : public PlatformTest {
 protected:
  NetworkTest() : PlatformTest({.timeServerUrl = "https://time.example"}) {
    services.network.web = std::make_unique<ScriptedWeb>();
  }

  std::vector<platform::WebCallback>& Requests() {
    // The cast holds because the constructor puts a ScriptedWeb in this place.
    return static_cast<ScriptedWeb&>(*services.network.web).open;
  }

  void Answer(bool online, const char* date = "Sat, 31 Jan 2026 10:00:00 GMT") {
    // A failed assertion leaves just this helper; the calling test runs on.
    ASSERT_FALSE(Requests().empty());
    platform::WebResponse response;
    // An error status still counts as online, because a server did answer. The time is read from
    // the header even with its name in capitals.
    if (online) response = {.connected = true, .status = 503, .headers = {{"DATE", date}}};
    // The list is emptied before the callbacks run. A request made by one of them stays open for
    // the next Answer, and the loop does not walk a vector that is growing.
    for (const auto& done : std::exchange(Requests(), {})) done(response);
    Frame();
  }

  void Focus(bool focused) {
    input.Push(engine::FocusEvent{focused});
    Frame();
  }

  NetworkErrorPanel& MakePanel() {
    engine::Wired([&] {
      auto& panel = Spawn<NetworkErrorPanel>();
      panel.dimeBG = SceneObject::Create("Dimmer");
      panel.panelGO = SceneObject::Create("Card");
      panel.retryConnectionButton = panel.panelGO->AddComponent<engine::Button>();
    });
    // The reference inside the lambda ends with it, so the finished panel is looked up again.
    return *engine::FindComponent<NetworkErrorPanel>();
  }
};

TEST_F(NetworkTest, TheTimeIsAskedForUntilOneIsKnownAndThenOutlastsFailures) {
  std::optional<std::pair<bool, DateTime>> told;
  const auto ask = [&] {
    // Clears the last result, so a callback that does not come cannot pass for one that does.
    told.reset();
    NetworkConnection::GetInternetTime({kNobody, [&](bool online, DateTime time) { told = {online, time}; }});
  };
  ask();
  Answer(false);
  EXPECT_EQ(told, std::pair(false, kMaxDateTime));
  ask();
  Answer(true, "");
  EXPECT_EQ(told, std::pair(true, kMaxDateTime));
  ask();
  Answer(true);
  EXPECT_EQ(told, std::pair(true, kMorning));

  // Once a time is known, neither an unreadable date nor a failure displaces it. The question is
  // then answered on the spot, without a request, and the online flag is that of the latest check.
  for (const bool online : {true, false}) {
    NetworkConnection::CheckInternetConnection();
    Answer(online, "teatime");
    ask();
    EXPECT_EQ(told, std::pair(online, kMorning));
    EXPECT_TRUE(Requests().empty());
  }
}

TEST_F(NetworkTest, TheListenerPollsInRealTimeAndRestsFromALossUntilTheRecovery) {
  int losses = 0;
  ActionManager::OnInternetConnectionFailed.Add(kNobody, [&] { ++losses; });
  // At scale 0 game time stands still, so the polls seen here must run on real time.
  engine::time::SetScale(0);
  const float period = Spawn<NetworkListener>().listeningWaitTime;
  Answer(true);
  Wait(period - 0.1);
  EXPECT_TRUE(Requests().empty());
  Wait(0.2);
  // After the loss neither a regained focus nor two full periods open a request. The success event
  // does so at once.
  Answer(false);
  Focus(false);
  Focus(true);
  Wait(period * 2);
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(Requests().empty());
  ActionManager::OnInternetConnectionSuccess();
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(NetworkTest, TheListenerWaitsForTheFocusEvenWhenItWentBeforeTheFirstAnswer) {
  const float period = Spawn<NetworkListener>().listeningWaitTime;
  Focus(false);
  // The answer arrives while the focus is away and must not start the wait for the next poll.
  // Regaining the focus asks immediately, with exactly one request.
  Answer(true);
  Wait(period * 2);
  EXPECT_TRUE(Requests().empty());
  Focus(true);
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(NetworkTest, ARetryCannotBeRepeatedUntilItIsAnswered) {
  NetworkErrorPanel& panel = MakePanel();
  std::string toast;
  ActionManager::ShowToastMessage.Add(kNobody, [&](const std::string& message) { toast = message; });
  ActionManager::OnInternetConnectionFailed();
  panel.retryConnectionButton->clicked();
  // The button stays locked while its request is open, and either answer unlocks it.
  EXPECT_FALSE(panel.retryConnectionButton->interactable);
  Answer(false);
  EXPECT_EQ(toast, "Internet connection failed!");
  EXPECT_TRUE(panel.retryConnectionButton->interactable);
  EXPECT_TRUE(panel.panelGO->ActiveSelf());
}

TEST_F(NetworkTest, ALossDuringPlayIsShownUntilARetryGetsThroughAndThenListenedForAgain) {
  Spawn<TimeScaleController>();
  NetworkErrorPanel& panel = MakePanel();
  Spawn<NetworkListener>();
  Answer(false);
  EXPECT_TRUE(panel.panelGO->ActiveSelf() && panel.dimeBG->ActiveSelf());
  EXPECT_EQ(engine::time::Scale(), 0);
  // The listener rests while the panel is up, so the one request that Answer finds after the click
  // is the retry.
  EXPECT_TRUE(Requests().empty());

  panel.retryConnectionButton->clicked();
  Answer(true);
  EXPECT_FALSE(panel.panelGO->ActiveSelf() || panel.dimeBG->ActiveSelf());
  EXPECT_EQ(engine::time::Scale(), 1);
  EXPECT_TRUE(panel.retryConnectionButton->interactable);
  // This request comes from the listener, which the successful retry has set going again.
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(NetworkTest, ThePanelFreezesPlayAndLeavesWhatThePauseRequestsSay) {
  Spawn<TimeScaleController>();
  NetworkErrorPanel& panel = MakePanel();
  // What happens while the panel is open, and the scale expected once it closes. A second opening
  // needs no second closing. A pause requested meanwhile outlasts the panel, and the last row
  // lifts the pause that the row before it left behind.
  const std::pair<std::function<void()>, float> cases[] = {
      {[&] { panel.ControlPanel(true); }, 1},
      {[] { ActionManager::ChangeTimeScaleStatus(true); }, 0},
      {[] { ActionManager::ChangeTimeScaleStatus(false); }, 1},
  };
  for (const auto& [meanwhile, scaleAfterwards] : cases) {
    panel.ControlPanel(true);
    meanwhile();
    Wait(0.5);
    EXPECT_EQ(engine::time::Scale(), 0);
    // The card reaches full size at scale 0, so its growth does not depend on game time.
    EXPECT_TRUE(Near(panel.panelGO->Transform().LocalScale(), engine::Vec3(1)));
    panel.ControlPanel(false);
    EXPECT_EQ(engine::time::Scale(), scaleAfterwards);
  }
}

}  // namespace
