/*
 * Plays touches and wheel turns against buttons and a scroll view, and counts the clicks that
 * arrive. Input is given in screen pixels, so what lies under a point decides what is pressed. A
 * button that has just appeared or moved takes no press until kSettleSeconds are over, which is
 * why the tests wait after such changes. The first fixture covers clicking and scrolling; the
 * second runs one test for each way in which a control can come and go.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/settling.h"
#include "support/engine_test.h"

namespace engine {
namespace {

SceneObject& Element(SceneObject& parent, Vec2 size) {
  SceneObject& element = SceneObject::CreateRect("Element", parent.Transform());
  element.RectTransform().SetSize(size);
  // Raycasts return graphics, so the image is what makes the element touchable.
  element.AddComponent<Image>();
  return element;
}

SceneObject& ScreenCanvas() {
  auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
  camera.orthographic = true;
  SceneObject& canvas = SceneObject::CreateRect("Canvas");
  canvas.AddComponent<Canvas>().camera = camera;
  return canvas;
}

/// A list of ten buttons, 200 high, in a view 600 high.
class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    Wired([this] {
      SceneObject& canvas = ScreenCanvas();
      group = canvas.AddComponent<CanvasGroup>();

      SceneObject& view = Element(canvas, {600, 600});
      view.AddComponent<Mask>();
      scroll = view.AddComponent<ScrollView>();
      SceneObject& content = Element(view, {600, 0});
      scroll->content = content.RectTransform();
      content.AddComponent<LayoutGroup>().fitHeight = true;
      for (int row = 0; row < 10; ++row) {
        Element(content, {600, 200}).AddComponent<Button>().clicked.Add(content, [this, row] {
          clicks.push_back(row);
        });
      }
    });
    // Ten rows of 200 in a view of 600 leave 1400 to scroll. Position 1 is the top, with rows 0 to
    // 2 in view, and 0 the bottom, with rows 7 to 9. Game time stands still from here on, so
    // scrolling and settling must run on real time.
    scroll->SetVerticalPosition(1);
    time::SetScale(0);
    Wait(ui::kSettleSeconds);
  }

  // Each Touch takes a frame, so more frames for the same distance mean a slower drag. The finger
  // lifts where the last move left it.
  void Drag(float pixels, int frames) {
    Touch(TouchPhase::Began, middle);
    for (int i = 1; i <= frames; ++i) Touch(TouchPhase::Moved, middle + Vec2(0, pixels * i / frames));
    Touch(TouchPhase::Ended, middle + Vec2(0, pixels));
  }

  const Vec2 middle = screen.info.safeArea.Center();
  Ref<CanvasGroup> group;
  Ref<ScrollView> scroll;
  std::vector<int> clicks;
};

TEST_F(ControlsTest, OnlyATapThatEndsOnAnInteractableButtonClicksIt) {
  Tap(middle);
  Touch(TouchPhase::Began, middle);
  Touch(TouchPhase::Cancelled, middle);
  Touch(TouchPhase::Began, middle);
  Touch(TouchPhase::Ended, middle + Vec2(200, 0));
  group->interactable = false;
  Tap(middle);
  group->interactable = true;
  Wait(ui::kSettleSeconds);
  scroll->SetVerticalPosition(0);
  Wait(ui::kSettleSeconds);
  Tap(middle);
  // Row 1 is in the middle at the top of the list and row 8 at its end. The cancelled touch, the
  // one that ends elsewhere and the tap while the group is not interactable add nothing.
  EXPECT_EQ(clicks, (std::vector{1, 8}));
}

TEST_F(ControlsTest, ADragScrollsWithoutClickingThenCoastsDuringAPause) {
  Drag(120, 10);
  const float released = scroll->VerticalPosition();
  EXPECT_LT(released, 0.9f);
  Wait(0.3);
  EXPECT_LT(scroll->VerticalPosition(), released - 0.1f);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(ControlsTest, TheWheelScrollsWhatIsUnderTheMouseAsFarAsItsEnd) {
  // In the corner the mouse is outside the view and nothing moves. Over the view the same turn
  // reaches the end, where the position is held at 0.
  for (const auto& [mouse, position] : {std::pair(Vec2(1, 1), 1.f), {middle, 0.f}}) {
    input.Push(WheelEvent{-50});
    Touch(TouchPhase::Moved, mouse);
    EXPECT_NEAR(scroll->VerticalPosition(), position, 1e-4);
  }
}

TEST_F(ControlsTest, ContentPulledPastItsEndSpringsBack) {
  Drag(-140, 30);
  EXPECT_GT(scroll->VerticalPosition(), 1.02f);
  Wait(1.5);
  EXPECT_NEAR(scroll->VerticalPosition(), 1, 1e-3);
}

/// A button in the middle of the screen with a sheet that can cover it, and a steady one beside it.
struct Controls {
  Ref<SceneObject> object;
  Ref<CanvasGroup> group;
  Ref<Button> button;
  Ref<SceneObject> cover;
};

/// One way in which a control comes and goes.
struct Appearance {
  const char* name;
  void (*set)(Controls&, bool there);
};

// GoogleTest finds this by argument type and prints the name instead of the bytes.
void PrintTo(const Appearance& appearance, std::ostream* out) { *out << appearance.name; }

// True stands for a button that can be pressed in the middle of the screen, and false spoils that
// by one means alone. The cover works the other way round: it is active while the button is out of
// reach.
const Appearance kAppearances[] = {
    {"Shown", [](Controls& c, bool there) { c.object->SetActive(there); }},
    {"FadedIn", [](Controls& c, bool there) { c.group->alpha = there ? 1.f : 0.f; }},
    {"GroupMadeInteractable", [](Controls& c, bool there) { c.group->interactable = there; }},
    {"GroupCatchesRaycasts", [](Controls& c, bool there) { c.group->blocksRaycasts = there; }},
    {"ButtonMadeInteractable", [](Controls& c, bool there) { c.button->interactable = there; }},
    {"MovedUnderTheFinger",
     [](Controls& c, bool there) {
       c.object->Transform().SetLocalPosition({0, there ? 0.f : 600.f, 0});
     }},
    {"GrownFromNothing", [](Controls& c, bool there) { c.object->Transform().SetLocalScale(Vec3(there)); }},
    {"Uncovered", [](Controls& c, bool there) { c.cover->SetActive(!there); }},
};

class SettlingTest : public EngineTest, public testing::WithParamInterface<Appearance> {
 protected:
  SettlingTest() {
    Wired([this] {
      SceneObject& canvas = ScreenCanvas();
      SceneObject& object = Element(canvas, {300, 200});
      controls = {object, object.AddComponent<CanvasGroup>(), object.AddComponent<Button>(), {}};
      controls.button->clicked.Add(object, [this] { ++clicks; });
      SceneObject& steady = Element(canvas, {200, 200});
      steady.Transform().SetLocalPosition({400, 0, 0});
      steady.AddComponent<Button>().clicked.Add(steady, [this] { ++steadyClicks; });
      pulse = steady.Transform();
      // Made last, the cover lies over the button. It reaches 200 to either side, and the steady
      // button begins at 300, so that one stays free.
      controls.cover = Element(canvas, {400, 400});
      controls.cover->SetActive(false);
    });
    Wait(ui::kSettleSeconds);
  }

  void Set(bool there) { GetParam().set(controls, there); }

  const Vec2 middle = screen.info.safeArea.Center();
  Controls controls;
  Ref<Transform> pulse;
  int clicks = 0;
  int steadyClicks = 0;
};

TEST_P(SettlingTest, AControlTakesNoPressUntilItHasSettledWhereThePressBegan) {
  const Vec2 steady = ui::WorldToScreen(*pulse, pulse->Position());
  Tap(middle);
  ASSERT_EQ(clicks, 1) << "a control that stays where it is answers at once";

  Set(false);
  Wait(1);
  Touch(TouchPhase::Began, middle);
  Set(true);
  Wait(1);
  Touch(TouchPhase::Ended, middle);
  EXPECT_EQ(clicks, 1) << "the finger was down before it came";

  Touch(TouchPhase::Began, middle);
  Set(false);
  Frame();
  Set(true);
  Wait(1);
  Touch(TouchPhase::Ended, middle);
  EXPECT_EQ(clicks, 1) << "it went and came back under the finger";

  Set(false);
  Frame();
  Set(true);
  for (int tap = 0; tap < 4; ++tap) {
    Tap(middle);
    pulse->SetLocalScale(Vec3(tap % 2 ? 1 : 1.1f));
    Tap(steady);
    // Two taps are four frames, so each round lasts 0.1 seconds. Four rounds are the 0.4 taken off
    // the last wait, and the final tap comes just when kSettleSeconds are over. It would fail if
    // the taps in between had started the time again.
    Wait(0.1 - 4 * kFrame);
  }
  EXPECT_EQ(clicks, 1) << "quick taps while it settles";
  EXPECT_EQ(steadyClicks, 4) << "a control that stays put, even when it pulses, answers every one";

  Wait(ui::kSettleSeconds - 0.4);
  Tap(middle);
  EXPECT_EQ(clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(, SettlingTest, testing::ValuesIn(kAppearances),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
