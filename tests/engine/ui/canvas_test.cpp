/*
 * Checks the canvas without drawing it: its size on different screens, what a touch hits, and how
 * text is parsed and fitted. Hit turns a point in canvas units, measured from the centre, into a
 * pixel and returns the topmost graphic there, or null. The tests change a property and look
 * again, so later expectations build on earlier steps.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast.h"
#include "engine/ui/text.h"
#include "support/canvas_fixture.h"

namespace engine {
namespace {

class CanvasTest : public CanvasFixture {
 protected:
  static const Graphic* Hit(Vec2 point = {}) { return ui::Raycast(PixelOf(point)).Get(); }
};

TEST_F(CanvasTest, TheReferenceFitsEveryScreenAndTheCameraAgreesOnPixels) {
  EXPECT_TRUE(Near(root.RectTransform().Size(), {1080, 2340}));

  camera.Transform().SetPosition({3, 50, -7});
  const RectTransform& corner = Add(root, {100, 100}).RectTransform();
  // The canvas keeps at least 1080 by 1920 units. At 768 by 1024 the height decides, and the width
  // grows to 1440; at 360 by 800 the width decides, and the height grows to 2400.
  for (const auto& [pixels, units] : {std::pair<Vec2i, Vec2>{{1080, 1920}, {1080, 1920}},
                                      {{768, 1024}, {1440, 1920}},
                                      {{360, 800}, {1080, 2400}}}) {
    screen.info.width = pixels.x;
    screen.info.height = pixels.y;
    Frame();
    EXPECT_TRUE(Near(root.RectTransform().Size(), units, 0.01f));

    const Vec3 world = corner.ToWorldPoint({ui::ScreenToLocal(corner, {20, 700}), 0});
    EXPECT_TRUE(Near(Vec2(camera.WorldToScreenPoint(world)), {20, 700}, 0.05f));
    EXPECT_TRUE(Near(ui::WorldToScreen(corner, world), {20, 700}, 0.05f));
  }
}

TEST_F(CanvasTest, ACanvasWithoutACameraBorrowsOne) {
  const auto& kept = SceneObject::CreateRect("Kept").AddComponent<Canvas>();
  EXPECT_EQ(kept.camera.Get(), &camera);
}

TEST_F(CanvasTest, RaycastsFollowSortingOrderAndThenTheHierarchy) {
  Image& first = Add(root, {200, 200});
  Image& second = Add(root, {200, 200});
  Image& child = Add(first.Object(), {200, 200});
  second.color = kClear;
  Add<Text>(root, {200, 200}).text = "No target";
  // The second image wins as the later sibling, although it is clear. The text after it takes no
  // raycasts by default.
  EXPECT_EQ(Hit(), &second);
  EXPECT_EQ(Hit({110, 0}), nullptr);

  first.Object().AddComponent<Canvas>().sortingOrder = 10;
  EXPECT_EQ(Hit(), &child);
  child.raycastTarget = false;
  EXPECT_EQ(Hit(), &first);
  DestroyNow(first.Object());
  EXPECT_EQ(Hit(), &second);
}

TEST_F(CanvasTest, RaycastsFollowTurnsAndScale) {
  Image& bar = Add(root, {400, 40});
  // The half turn shows the bar from behind and the quarter turn stands it upright, so it reaches
  // 200 up but only 20 sideways.
  bar.Transform().SetLocalEulerAngles({0, 180, 90});
  EXPECT_EQ(Hit({0, 190}), &bar);
  EXPECT_EQ(Hit({190, 0}), nullptr);

  bar.Transform().SetLocalScale({});
  EXPECT_EQ(Hit(), nullptr);
  EXPECT_FALSE(ui::IsVisible(bar.Object()));
}

TEST_F(CanvasTest, GroupsAndMasksHideFromTheEyeAndTheFinger) {
  auto& group = Add<CanvasGroup>(root, {200, 200});
  group.Object().AddComponent<Mask>();
  Image& row = Add(group.Object(), {600, 100});
  EXPECT_EQ(Hit({90, 0}), &row);
  // The row reaches 300 to either side, but the mask ends at 100.
  EXPECT_EQ(Hit({110, 0}), nullptr);
  EXPECT_FALSE(ui::IsVisible(Add(group.Object(), {100, 100}, {0, 200}).Object()));

  group.interactable = false;
  EXPECT_EQ(Hit(), &row);
  EXPECT_FALSE(ui::IsInteractable(row.Object()));

  group.blocksRaycasts = false;
  EXPECT_EQ(Hit(), nullptr);
  EXPECT_TRUE(ui::IsVisible(row.Object()));

  group.blocksRaycasts = true;
  group.alpha = 0;
  EXPECT_EQ(Hit(), nullptr);
  EXPECT_FALSE(ui::IsVisible(row.Object()));
}

TEST_F(CanvasTest, TextHidesTheTagsThatItKnowsAndShowsAllElse) {
  Text& label = Add<Text>(root, {400, 100});
  // Closing tags of a known kind vanish even where the opening one is malformed and shown. A
  // character cut off in mid-sequence is passed on byte for byte.
  for (const auto& [source, plain] : {
           std::pair{"<b>Go</b> <color=#FF000080><i>on</i></color> <size=60>🚂</size>", "Go on 🚂"},
           {"1 < 2 > 0 <u>", "1 < 2 > 0 <u>"},
           {"<color=#12><size=big></size></color>", "<color=#12><size=big>"},
           {"cut \xF0\x9F", "cut \xF0\x9F"},
       }) {
    label.text = source;
    EXPECT_EQ(label.PlainText(), plain);
  }
}

TEST_F(CanvasTest, TextWrapsBeforeItShrinks) {
  Text& label = Add<Text>(root, {400, 300});
  label.text = "Merge two wagons of one level";
  const Vec2 oneLine = label.PreferredSize();
  ASSERT_GT(oneLine.x, 400);
  // Width grows in step with font size, so scaling the single line gives its fitted width, just
  // under 400.
  EXPECT_NEAR(label.FittedFontSize() / label.fontSize * oneLine.x, 390, 10);

  label.wrap = true;
  EXPECT_EQ(label.FittedFontSize(), label.fontSize);
  EXPECT_LE(label.PreferredSize().x, 400);
  EXPECT_GE(label.PreferredSize().y, 2 * oneLine.y);

  // A rectangle of exactly the preferred size has to be enough: rounding must not make the text
  // shrink.
  label.RectTransform().SetSize(label.PreferredSize());
  EXPECT_EQ(label.FittedFontSize(), label.fontSize);
  label.RectTransform().SetSize({400, 80});
  EXPECT_LT(label.FittedFontSize(), label.fontSize);
}

}  // namespace
}  // namespace engine
