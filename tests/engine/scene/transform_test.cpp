/*
 * Checks positions worked out by hand for reparented transforms and for rectangles that depend on
 * their parents' size. Changes are read back at once, with no frame run between.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using TransformTest = EngineTest;

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Transform& parent = SceneObject::Create("parent").Transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(Vec3(2));
  Transform& child = SceneObject::Create("child").Transform();
  child.SetPosition({14, 0, 0});

  child.SetParent(parent);
  // The child is 4 along world x from the parent. Undoing the yaw of 90 turns that into z, and the
  // scale of 2 halves it to 2.
  EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
  EXPECT_TRUE(Near(child.LocalEulerAngles(), {0, 270, 0}));
  EXPECT_TRUE(Near(child.LocalScale(), Vec3(0.5f)));
  parent.SetPosition({});
  EXPECT_TRUE(Near(child.Position(), {4, 0, 0}));
  EXPECT_THROW(parent.SetParent(child), std::logic_error);

  // The local position of (0, 0, 2) is kept as it is and, without a parent, becomes the world
  // position.
  child.SetParent(nullptr, Keep::Local);
  EXPECT_TRUE(Near(child.Position(), {0, 0, 2}));
}

TEST_F(TransformTest, RectanglesFollowTheirAnchors) {
  RectTransform& panel = SceneObject::CreateRect("panel").RectTransform();
  RectTransform& filler = SceneObject::CreateRect("filler", panel).RectTransform();
  filler.Stretch({.left = 10, .top = 20});
  RectTransform& corner = SceneObject::CreateRect("corner", filler).RectTransform();
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-5, -5});

  // The size is set last, so the descendants must follow. The filler then spans x from -190 to 200
  // and y from -100 to 80, which puts the corner 5 inside (200, 80).
  panel.SetSize({400, 200});
  EXPECT_TRUE(Near(filler.Size(), {390, 180}));
  EXPECT_TRUE(Near(corner.Position(), {195, 75, 0}));
  corner.SetPosition({});
  EXPECT_TRUE(Near(corner.AnchoredPosition(), {-200, -80}));
  EXPECT_EQ(panel.Find("filler/corner"), Ref<Transform>(corner));
}

}  // namespace
}  // namespace engine
