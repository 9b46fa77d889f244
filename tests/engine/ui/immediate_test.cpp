/*
 * Shows one window through the immediate pass and checks who gets a press, the window or the game.
 * The callback writes the returned rectangle back into place, so a drag and an assignment to place
 * both move the window.
 */
#include "engine/ui/immediate.h"

#include "engine/drawing.h"
#include "support/engine_test.h"
#include "support/with_surface.h"

namespace engine {
namespace {

class ImmediateTest : protected WithSurface, public EngineTest {
 protected:
  ImmediateTest() {
    immediate::Pass().Add(Owner::Nobody(), [this] {
      place = immediate::Window(7, place, "Cheats", [this] {
        clicks += immediate::Button("Press here");
        immediate::Label("A label");
      });
    });
    Frames(2);
  }

  /// The screen's pixel at an offset from the window's top left corner.
  Vec2 At(float x, float y) const { return {place.x + x, screen.info.height - place.y - y}; }

  platform::Picture::Pixel Drawn(Vec2 pixel) {
    DrawFrame();
    return surface.ReadPixels().At(pixel.x, pixel.y);
  }

  Rect place{100, 200, 200, 150};
  int clicks = 0;
};

TEST_F(ImmediateTest, AWindowFollowsThePointerAndItsOwnerAndItsButtonIsClicked) {
  // Window offsets run down while pixels run up: offset (100, 8) in a window at (100, 200) is x
  // 200, and 208 below the top of the screen.
  const Vec2 grip = At(100, 8);
  Touch(TouchPhase::Began, grip);
  Touch(TouchPhase::Moved, grip + Vec2(40, -60));
  Touch(TouchPhase::Ended, grip + Vec2(40, -60));
  // Down is -60 for the pointer but +60 for the window.
  EXPECT_EQ(place, (Rect{140, 260, 200, 150}));

  place.x = 20;
  Frame();
  EXPECT_EQ(place.x, 20);
  Tap(At(30, 36));
  EXPECT_EQ(clicks, 1);
}

TEST_F(ImmediateTest, APressBelongsToTheWindowOrToTheGameWhereverItGoesAfterwards) {
  const Vec2 button = At(30, 36);
  // Where a press begins decides its owner until it ends, so neither moving outside nor a release
  // on the button hands it over.
  const Vec2 outside = At(300, 300);
  Touch(TouchPhase::Began, button);
  EXPECT_FALSE(input::PointerPressed());
  Touch(TouchPhase::Moved, outside);
  EXPECT_TRUE(input::Touches().empty());
  Touch(TouchPhase::Ended, outside);

  Touch(TouchPhase::Began, outside);
  EXPECT_TRUE(input::PointerPressed());
  Touch(TouchPhase::Ended, button);
  EXPECT_TRUE(input::PointerReleased());
  EXPECT_EQ(clicks, 0);

  immediate::Pass().Clear();
  Frame();
  Touch(TouchPhase::Began, button);
  EXPECT_TRUE(input::PointerPressed());
}

TEST_F(ImmediateTest, AWindowIsDrawnOnlyWhileAPassShowsIt) {
  const auto background = Drawn({1, 1});
  EXPECT_NE(Drawn(At(150, 8)), background);
  immediate::Pass().Clear();
  Frame();
  EXPECT_EQ(Drawn(At(150, 8)), background);
  EXPECT_THROW(immediate::Label("Outside the pass"), std::logic_error);
}

}  // namespace
}  // namespace engine
