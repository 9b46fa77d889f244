/*
 * Drives a small menu through playtest scripts and checks what the presses leave behind. Each
 * button adds to a preference of its own, so the preferences show which buttons were really
 * clicked. The menu has covered, locked, inactive and like-named buttons on purpose, and the tests
 * of tapping, state, relaunching and random play all rest on its layout. The last test checks
 * framing on a picture made by hand.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "content/kit/widgets.h"
#include "content/scenes/stage.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "playtest/framing.h"
#include "playtest/script.h"
#include "support/game_test.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using platform::Json;
using testing::HasSubstr;

SceneObject& Square(SceneObject& parent, std::string name, Vec2 position, float side = 400) {
  return content::Backdrop(parent, name, {}, {position, Vec2(side)}).Object();
}

/// A button that counts its clicks in the preference of that key.
engine::Button& Counter(SceneObject& parent, std::string name, Vec2 position, std::string key) {
  auto& button = Square(parent, name, position, 200).AddComponent<engine::Button>();
  content::Label(button.Object(), "Caption", key, 40);
  // The key is captured by value because the handler outlives this call. Reading the current
  // preferences at each click keeps it right after a relaunch.
  button.clicked.Add(button, [key] {
    auto& preferences = platform::Current().preferences;
    preferences.SetInt(key, preferences.GetInt(key) + 1);
  });
  return button;
}

// Later siblings lie on top, so Curtain hides the whole of Shop and leaves Wheel free. The screen
// is 540 by 1170 pixels with two canvas units to a pixel: Big Play, 600 units above the centre, is
// at row 585 - 300 = 285.
void BuildMenu() {
  SceneObject& canvas = content::AddCanvas(content::AddInterfaceCamera());
  Counter(canvas, "Big Play", {0, 600}, "plays");
  Counter(canvas, "Locked", {0, 300}, "unlocks").interactable = false;
  Counter(Square(canvas, "Shop", {-300, 0}), "Close", {}, "shop");
  Counter(Square(canvas, "Wheel", {300, 0}), "Close", {}, "wheel");
  Square(canvas, "Curtain", {-300, 0});
  Counter(canvas, "Secret", {0, -600}, "secrets").Object().SetActive(false);
}

class PlaytestTest : public GameTest {
 protected:
  PlaytestTest() {
    setup.registerContent = [] { engine::scenes::Add("Main", BuildMenu); };
    Launch();
  }

  std::string Run(const std::string& commands) {
    std::istringstream lines(commands);
    std::ostringstream output;
    // Each call makes a new Script with the same last argument, so nothing carries over between
    // calls except the game itself.
    playtest::Script(*this, output, 1).Run(lines);
    return output.str();
  }
};

TEST_F(PlaytestTest, ATapFindsTheNamesakeAndTheCornerThatAreNotCovered) {
  // The Close in Shop is covered, so the tap goes to the one in Wheel. Locked can be tapped
  // without a failure, but it does not count a click, so its key is absent below.
  Run("# A comment\n\ntap Close  # and another\nhold \"Big Play\" 0.5\ntap Locked");
  EXPECT_EQ(Prefs().All(), (platform::PreferenceMap{{"wheel", 1}, {"plays", 1}}));

  // Curtain now spans -650 to -250 across, and the button -400 to -200. The button's centre is
  // still covered, so the tap has to find the free strip at its right. It is aimed at the caption,
  // yet the button gets the click.
  Find("Curtain").RectTransform().SetAnchoredPosition({-450, 0});
  Tap("Shop/Close/Caption");
  EXPECT_EQ(Prefs().GetInt("shop"), 1);
}

TEST_F(PlaytestTest, AFailedCommandSaysWhereAndWhy) {
  // The first row has two commands so that the line number is put to the test. The name lose is
  // part of Close, so a search by fragments would wrongly find something.
  const std::pair<std::string, std::string> cases[]{
      {"wait 0\ntap Shop/Close", "Line 2 (tap Shop/Close): Canvas/Shop/Close is covered by Canvas/Curtain"},
      {"tap Secret", "is not active"},
      {"tap lose", "Nothing is named lose"},
      {"until Secret 1", "did not appear"},
      {"tap 540 10", "from 0 to 539"},
      {"wait soon", "not a number"},
      {"network maybe", "network on, or network off"},
      {"shot secret.png Secret", "Secret is not drawn"},
      {"dance", "No such command"}};
  for (const auto& row : cases) {
    EXPECT_THAT([&] { Run(row.first); }, testing::ThrowsMessage<playtest::Failure>(HasSubstr(row.second)));
  }
}

TEST_F(PlaytestTest, TheStateListsWhatAFingerCanPressInAPicturesPixels) {
  const Json state = Json::Parse(Run("tap 270 285\nstate"));
  EXPECT_EQ(state.Find("prefs")->Dump(), R"({"plays":1})");
  // Locked, the covered Close and the inactive Secret are left out. The texts below are less
  // strict: they include the captions of the locked and the covered button, but not that of the
  // inactive one.
  EXPECT_EQ(state.Find("buttons")->Dump(), R"([{"name":"Big Play","text":"plays","x":270,"y":285},)"
                                           R"({"name":"Close","text":"wheel","x":420,"y":585}])");
  EXPECT_EQ(state.Find("texts")->Dump(), R"(["plays","unlocks","shop","wheel"])");

  // With both Close buttons in reach the bare name is ambiguous, so the state gives their paths. A
  // button just uncovered is not listed until it has been free for a moment.
  Find("Curtain").SetActive(false);
  EXPECT_THAT(Run("state"), testing::Not(HasSubstr("Wheel/Close"))) << "it has only just been uncovered";
  EXPECT_THAT(Run("wait 0.6\nstate"), HasSubstr("Wheel/Close"));
}

TEST_F(PlaytestTest, DataTheDateAndACutNetworkOutlastARelaunch) {
  setup.prefs["plays"] = 10;
  Run("relaunch\ntap \"Big Play\"\nclock +86400\nnetwork off\nrelaunch");
  // The first relaunch starts from 10 and the tap makes 11. A second relaunch that went back to
  // the setup would show 10 again.
  EXPECT_EQ(Prefs().GetInt("plays"), 11);
  platform::Network& network = platform::Current().network;
  // Empty until the answer comes, so a request that is never answered cannot pass for one that
  // found no connection.
  std::optional<bool> connected;
  network.Get({.url = network.TimeServerUrl()},
              {engine::Owner::Nobody(), [&](const auto& answer) { connected = answer.connected; }});
  Frame();
  EXPECT_EQ(connected, false);
  // The clock was moved by 86400 seconds, which is 24 hours; rounding down drops the little time
  // that the frames have taken.
  EXPECT_EQ(std::chrono::floor<std::chrono::hours>(engine::UtcNow() - kDefaultDate).count(), 24);
}

TEST_F(PlaytestTest, TheMonkeyPressesButtonsAndRepeatsItself) {
  Run("monkey 20");
  const platform::PreferenceMap first = Prefs().All();
  EXPECT_GT(Prefs().GetInt("plays"), 10);
  // Both counters go back to zero, so the second round must reach the same totals by its own
  // presses. The comparison covers all keys, so a button pressed in one round only would show as
  // well.
  setup.prefs = {{"plays", 0}, {"wheel", 0}};
  Run("relaunch\nmonkey 20");
  EXPECT_EQ(Prefs().All(), first);
}

TEST_F(PlaytestTest, APictureIsTheSameAfterARelaunch) {
  const platform::Picture first = Shot();
  // This point is 300 units right of the centre and 170 above it: on Wheel, which reaches up to
  // 200, but clear of its button, which ends at 100.
  EXPECT_EQ(first.At(420, 500), (platform::Picture::Pixel{255, 255, 255, 255}));
  Launch();
  EXPECT_TRUE(Shot() == first);
}

TEST_F(PlaytestTest, AMissingAssetEndsTheLaunchWithoutAFault) {
  // The fixture has already launched the menu, so the content is replaced here and the game booted
  // again.
  setup.registerContent = [] {
    engine::scenes::Add("Main", [] { engine::resources::InstalledFile("assets/absent.json"); });
  };
  EXPECT_THAT([&] { Boot(); },
              testing::ThrowsMessage<engine::LaunchError>(HasSubstr("absent.json is missing")));
}

TEST_F(PlaytestTest, AFramedPictureIsTheObjectWithAMarginInWholeBlocks) {
  // Each pixel holds its own column and row.
  platform::Picture picture{100, 80, {}};
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      for (const int value : {column, row, 0, 255}) picture.rgba.push_back(static_cast<std::uint8_t>(value));
    }
  }
  // Gives the column and row of the original picture from which a framed pixel was copied. Both
  // stay below 100, so each fits its byte.
  const auto source = [&](const platform::Picture& framed, int column, int row) {
    const std::size_t at = (static_cast<std::size_t>(row) * framed.width + column) * 4;
    return Vec2(framed.rgba[at], framed.rgba[at + 1]);
  };

  // Small, so the frame is the smallest one, 32 pixels a side, enlarged 19 times to reach 600.
  const platform::Picture framed = playtest::Framed(picture, {40, 30, 10, 10});
  // 19 is the smallest whole factor that reaches 600: 32 * 18 is 576, and 32 * 19 is 608.
  EXPECT_EQ(framed.width, 32 * 19);
  EXPECT_EQ(framed.height, 32 * 19);
  // The area counts upwards from the bottom, so 30 to 40 of 80 means rows 40 to 50. The object's
  // centre is thus 45 both ways, and half a frame less gives 29.
  EXPECT_EQ(source(framed, 0, 0), Vec2(29, 29));
  EXPECT_EQ(source(framed, 18, 18), Vec2(29, 29));
  // Blocks are 19 pixels wide: pixel 18 is still in the first, and three blocks across and two
  // down give 29 + 3 = 32 and 29 + 2 = 31.
  EXPECT_EQ(source(framed, 19 * 3, 19 * 2), Vec2(32, 31));

  // At the corner the frame stops at the picture's edges.
  const platform::Picture corner = playtest::Framed(picture, {90, 0, 10, 20});
  // The object touches the right and bottom edges, so the last framed pixel must be the picture's
  // own last one, column 99 and row 79.
  EXPECT_EQ(source(corner, corner.width - 1, corner.height - 1), Vec2(99, 79));

  EXPECT_EQ(playtest::DrawnArea(Find("Big Play")), engine::ui::ScreenRect(Find("Big Play").RectTransform()));
  // An inactive object has no drawn area at all, which is told apart from an empty rectangle.
  EXPECT_EQ(playtest::DrawnArea(Find("Secret")), std::nullopt);
}

}  // namespace
