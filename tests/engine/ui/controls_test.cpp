#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A list of ten buttons, 200 high, in a view 600 high.
class ControlsTest : public EngineTest {
 protected:
  ControlsTest() {
    Wired([this] {
      auto& camera = Spawn<Camera>();
      camera.orthographic = true;
      SceneObject& canvas = SceneObject::CreateRect("Canvas");
      canvas.AddComponent<Canvas>().camera = camera;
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
    scroll->SetVerticalPosition(1);
    time::SetScale(0);
    Frame();
  }

  static SceneObject& Element(SceneObject& parent, Vec2 size) {
    SceneObject& element = SceneObject::CreateRect("Element", parent.Transform());
    element.RectTransform().SetSize(size);
    element.AddComponent<Image>();
    return element;
  }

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
  scroll->SetVerticalPosition(0);
  Tap(middle);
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

}  // namespace
}  // namespace engine
