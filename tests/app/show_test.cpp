/*
 * Plays the show scene inside the test and then as a separate program in a real window. Both use
 * the same data folder, through which the expected picture and the count of presses pass from one
 * to the other.
 */
#include "app/show/show_scene.h"
#include "engine/core/resources.h"
#include "engine/physics/rigid_body.h"
#include "playtest/state.h"
#include "support/game_test.h"
#include "support/shell_command.h"

namespace {

class ShowTest : public GameTest {
 protected:
  // The content must be set before Launch, which starts the game with it.
  ShowTest() {
    setup.registerContent = RegisterShowScene;
    Launch();
  }

  void Settle() {
    // Sleeping bodies say nothing about the flyer, so this wait covers its flight too.
    Wait(3);
    Until([] {
      return std::ranges::all_of(engine::FindComponents<engine::RigidBody>(),
                                 [](const auto& body) { return body->IsSleeping(); });
    });
  }
};

TEST_F(ShowTest, BoxesSettleTheFlyerArrivesAndTheListScrolls) {
  Settle();
  for (const auto& box : engine::FindComponents<engine::RigidBody>()) {
    // A box lying flat has its centre at 0.5, so a lower one has sunk into the ground. The highest
    // box starts at 18.5 and must have come down below 4.
    EXPECT_GT(box->Transform().Position().y, 0.4f);
    EXPECT_LT(box->Transform().Position().y, 4);
  }
  EXPECT_TRUE(Near(Find("Flyer").Transform().Position(), {-3, 3, 3}));

  const engine::Vec2 list = playtest::TouchPoint(Find("List")).value();
  Drag(list, list + engine::Vec2(0, 350), 0.3);
  Wait(2);
  EXPECT_TRUE(TextOf("List").ends_with("Wagon 9")) << TextOf("List");
  EXPECT_FALSE(TextOf("List").starts_with("Wagon 1"));
}

TEST_F(ShowTest, ARealClickInARealWindowGivesThePictureThatATapGivesWithoutOne) {
  // Taken while the scene still exists; the script needs it after Quit.
  const engine::Vec2i button = playtest::FlipRows(playtest::TouchPoint(Find("Press")).value());
  Tap("Press");
  Settle();
  Shot(DataFolder() / "expected.png");
  // The window's program opens the same data folder, which must be free by then.
  Quit();

  const Outcome outcome = RunInShell(fmt::format(
      "xvfb-run -a -s '-screen 0 1280x1280x24' '{}' '{}' '{}' {} {}", CLICK_IN_WINDOW_SCRIPT,
      engine::resources::InstalledFile("show").string(), DataFolder().string(), button.x, button.y));
  EXPECT_EQ(outcome.status, 0) << outcome.output;

  Launch();
  EXPECT_EQ(Prefs().GetInt("presses"), 2) << "The tap and the click, each once";
}

}  // namespace
