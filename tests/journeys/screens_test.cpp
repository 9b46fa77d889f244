/*
 * Walks through the game's screens on three device shapes and measures what shows on each. Inspect
 * waits for a button, lets its screen settle, then checks the pressable targets for size and place
 * and the visible texts for size; the other helpers add the taps that lead on. The steps of a test
 * must therefore keep the order in which the game offers its buttons. Sizes are compared in canvas
 * units, so that one limit holds for all devices.
 */
#include "content/scenes/layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast.h"
#include "foundation/state/game_manager.h"
#include "gameplay/buildings/building_controller.h"
#include "playtest/auto_player.h"
#include "support/panel_buttons.h"
#include "support/reward_test.h"

namespace {

using engine::Canvas;
using engine::Rect;

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Device {
  const char* name;
  engine::Vec2i size;
  float dpi;
};

/// Goes through every screen, and holds each to what a finger can hit and an eye can read.
class Screens : public RewardTest, public testing::WithParamInterface<Device> {
 protected:
  // Canvas units.
  static constexpr float kSmallestTarget = 110;
  static constexpr float kSmallestText = 30;
  static constexpr float kSlack = 0.01f;

  Screens() {
    setup.options.screen.size = GetParam().size;
    setup.options.screen.dpi = GetParam().dpi;
  }

  /// Waits until that can be pressed and its screen has settled, and looks at all that shows.
  void Inspect(std::string_view button) {
    SCOPED_TRACE(button);
    Until([&] { return CanPress(button); }, 40);
    Wait(1);
    for (const playtest::Pressable& target : playtest::Pressables()) InspectTarget(*target.object);
    for (const auto& text : engine::FindComponents<engine::Text>()) InspectText(*text);
  }

  void InspectAndTap(std::string_view button) {
    Inspect(button);
    Tap(button);
  }

  void InspectPanel(std::string_view button) {
    Open(button);
    InspectAndTap("Close");
  }

 private:
  static void InspectTarget(const engine::SceneObject& target) {
    const Rect whole = Canvas::PixelRect();
    Rect area = engine::ui::ScreenRect(target.RectTransform());
    if (area.width >= whole.width - 1) return;  // Dimmers, lists and the banner itself.
    SCOPED_TRACE(playtest::PathOf(target));
    // Pixels divided by this are canvas units: at a scale of 0.5, a side of 55 pixels counts as
    // 110 and just passes.
    const float scale = Canvas::ScaleFactor();
    EXPECT_GE(std::min(area.width, area.height) / scale, kSmallestTarget - kSlack);

    // A target inside a mask can be scrolled partly out of it, so the mask's rectangle is held to
    // the banner and the screen's edges in its place. The size checked above is still the target's
    // own.
    if (const auto mask = target.GetComponentInParents<engine::Mask>()) {
      area = engine::ui::ScreenRect(mask->RectTransform());
    }
    // An advertisement covers the banner.
    if (!IsVisible("AdSkip") && !IsVisible("AdClose")) {
      EXPECT_GE(area.y / scale, content::layout::kBannerHeight - kSlack);
    }
    EXPECT_GE(std::min(area.x, area.y), -kSlack);
    EXPECT_LE(area.Max().x, whole.width + kSlack);
    EXPECT_LE(area.Max().y, whole.height + kSlack);
  }

  static void InspectText(const engine::Text& text) {
    const engine::SceneObject& object = text.Object();
    if (text.text.empty() || !object.HasRect() || !engine::ui::IsVisible(object)) return;
    const auto& canvas = object.GetComponentInParents<Canvas>()->Root();
    // Column 1 of a matrix is the object's y axis, and its length the vertical scale. Divided by
    // that of the root canvas, it leaves the scaling between the two: a fitted size of 40 under a
    // parent shrunk to 0.7 counts as 28 and fails.
    const float scale =
        glm::length(text.Transform().Matrix()[1]) / glm::length(canvas.Transform().Matrix()[1]);
    EXPECT_GE(text.FittedFontSize() * scale, kSmallestText - kSlack)
        << playtest::PathOf(object) << ": " << text.text;
  }
};

TEST_P(Screens, OfANewPlayerAreWithinReachAndReadable) {
  Launch();
  InspectAndTap("Claim");
  InspectAndTap("Play");
  for (int step = 0; step < 3; ++step) {
    InspectAndTap("TutorialWindow");
    Wait(1);
  }
  playtest::AutoPlayer(*this).PlayFor(300);
  InspectAndTap("Next");
  Inspect("TutorialWindow");
}

TEST_P(Screens, OfARichPlayerAreWithinReachAndReadable) {
  SkipIntroductions();
  for (const char* stock : {"Money", "diamond", "brick_count"}) setup.prefs[stock] = 888'880;
  setup.prefs["Level"] = 128;
  setup.prefs["CardPanelActive"] = 0;
  setup.remoteKeys.emplace_back("increment_btn_funnel", "AddWagon_1,Merge_1,Speed_1,Income_1");
  Launch();
  InspectAndTap("NextRoom");
  InspectAndTap("PreviousRoom");
  Open("Shop");
  for (const char* tab : {"MoneyTab", "TicketsTab", "GemsTab", "Close"}) InspectAndTap(tab);
  Open("Wheel");
  InspectAndTap("AdSpin");
  InspectAndTap("AdSkip");
  InspectAndTap("Close");

  InspectAndTap("Play");
  // The inventory's button waits for the first card.
  for (const std::string& panel : PanelButtons()) {
    if (IsVisible(panel)) InspectPanel(panel);
  }
  InspectAndTap("AirstrikeOffer");
  InspectAndTap("AdClose");

  // Opens the card panel by a direct call, without waiting for a card to drop in the run.
  ActionManager::OpenCardPanel(The<BuildingController>(),
                               ActionManager::GetInventoryElementScriptable(InventoryElementType::Damage));
  for (const char* step : {"Continue", "TutorialWindow", "DamageCard", "Close"}) InspectAndTap(step);

  Until("Accept", 200);
  InspectAndTap("Accept");

  // Ends the run as lost. ReviveFree is inspected but not tapped, so the run stays lost while
  // Retry is looked at.
  ActionManager::GameEnd(false);
  Inspect("ReviveFree");
  Inspect("Retry");
}

TEST_P(Screens, WithoutAConnectionAreWithinReachAndReadable) {
  SetNetwork(false);
  Boot();
  Inspect("Retry");
}

INSTANTIATE_TEST_SUITE_P(On, Screens,
                         testing::Values(Device{"Phone", {540, 960}, 210},
                                         Device{"TallPhone", {540, 1170}, 210},
                                         Device{"Tablet", {768, 1024}, 132}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
