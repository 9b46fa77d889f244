/*
 * Exercises the helpers that extend scene objects, transforms, components, cameras, colliders,
 * bodies and rectangles. The fixture builds a small tree, with first and hidden under root and
 * leaf under hidden, and tests reshape it or spawn what they need. Much of what they pin is order
 * and timing: which match a search returns, whether inactive objects count, and whether a removal
 * takes effect at once or only after the next frame.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "extension/camera_ext.h"
#include "extension/collider_ext.h"
#include "extension/component_ext.h"
#include "extension/engine_event_ext.h"
#include "extension/generic_ext.h"
#include "extension/layer_extension.h"
#include "extension/rect2_ext.h"
#include "extension/rect_ext.h"
#include "extension/rigidbody_ext.h"
#include "extension/system_ext.h"
#include "extension/transform_ext.h"
#include "support/engine_test.h"

namespace BroventGames {
namespace {

using namespace engine;

// A plain interface, not a component, which lets the tests look up components through a type the
// engine does not know.
struct Named {
  virtual ~Named() = default;
};

struct Crate final : Component, Named {
  int weight = 0;
  // Records the weight seen by OnCreate, so a test can tell whether values were copied before or
  // after creation.
  int weightWhenCreated = 0;

  void CopyFrom(const Crate& other) { weight = other.weight; }
  void OnCreate() override { weightWhenCreated = weight; }
};

class SceneExtTest : public EngineTest {
 protected:
  static SceneObject& Child(SceneObject& parent, std::string name) {
    return SceneObject::Create(name, parent.Transform());
  }

  // Members are built in declaration order, and each child needs its parent to exist, so keep this
  // order. It also fixes the sibling order that searches follow.
  SceneObject& root = SceneObject::Create("root");
  SceneObject& first = Child(root, "first");
  SceneObject& hidden = Child(root, "hidden");
  SceneObject& leaf = Child(hidden, "leaf");
};

TEST_F(SceneExtTest, SearchesHonourOrderAndActivity) {
  SceneObject& deepTwin = Child(first, "hidden");
  hidden.SetActive(false);
  // The direct child wins over the deeper object of the same name, although that one sits under an
  // earlier sibling. Inactive objects are searched too.
  EXPECT_EQ(TransformExt::FindDeepChild(root.Transform(), "hidden").Get(), &hidden.Transform());
  EXPECT_EQ(TransformExt::FindDeepChild(root.Transform(), "leaf").Get(), &leaf.Transform());
  // This search goes down each branch before the next sibling, so it meets the deeper twin first.
  EXPECT_EQ(SceneObjectExt::FindDeep(root, "hidden", true).Get(), &deepTwin);
  EXPECT_FALSE(SceneObjectExt::FindDeep(root, "leaf", false));
  // The count leaves out root itself: first, its child, hidden and leaf make four. Without
  // inactive branches, two remain.
  EXPECT_EQ(ComponentExt::GetAllChildrenTransforms(root.Transform(), true).size(), 4u);
  EXPECT_EQ(ComponentExt::GetAllChildrenTransforms(root.Transform(), false).size(), 2u);
  EXPECT_EQ(SceneObjectExt::GetRootPath(leaf), "root/hidden/leaf");
  EXPECT_FALSE(TransformExt::GetLastChild(leaf.Transform()));
  // The scene object version throws where the transform version returns an empty reference.
  EXPECT_THROW(SceneObjectExt::GetLastChild(leaf), std::out_of_range);

  SceneObjectExt::SetLayer(root, "UI", true);
  EXPECT_EQ(deepTwin.Layer(), kUiLayer);
  // The layer change skips the inactive branch, so leaf keeps its old layer.
  EXPECT_EQ(leaf.Layer(), kDefaultLayer);
}

TEST_F(SceneExtTest, ActivatesASpanOfChildren) {
  for (int i = 0; i < 6; ++i) Child(leaf, "item").SetActive(i % 2 == 0);
  // The items start as 101010. Items 0 and 1 keep their states, 2 and 3 end up active, and item 4,
  // which was active, is switched off.
  ComponentExt::SetActiveChildren(leaf.Transform(), 2, 4, true);
  std::string states;
  for (const auto& item : ComponentExt::GetChildren(leaf.Transform()))
    states += item->ActiveSelf() ? '1' : '0';
  EXPECT_EQ(states, "101100");
}

TEST_F(SceneExtTest, SetsAndReadsPosesByAxis) {
  SceneObjectExt::SetPosition(first, 1, 2, 3);
  // A two-component position keeps the old z, so first ends at (5, 6, 3) after the next line.
  SceneObjectExt::SetPosition(first, Vec2(4, 5));
  SceneObjectExt::AddPosition(first, 1, 1);
  // Passing false keeps the local pose, which puts leaf on top of first. Detaching it below keeps
  // that world position.
  SceneObjectExt::SetParent(leaf, first, false);
  SceneObjectExt::SetParent(leaf, nullptr);
  const std::vector<Ref<SceneObject>> objects{leaf};
  // The result is a lazy view: positions are read when accessed, so the later move along z shows
  // up in the check. The objects list must outlive it.
  auto positions = SceneObjectExt::ToVector3(objects);
  SceneObjectExt::AddLocalPositionZ(leaf, 1);
  EXPECT_EQ(positions[0], Vec3(5, 6, 4));

  SceneObjectExt::SetEulerAngles(first, {10, 20, 40});
  TransformExt::SetAngleX(first.Transform(), 30);
  EXPECT_TRUE(Near(SceneObjectExt::GetEulerAngles(first), {30, 20, 40}));
  SceneObjectExt::SetLocalEulerAngle(first, {350, 200, 10});
  // Angles above 180 are shown as negative turns: 350 becomes -10 and 200 becomes -160.
  EXPECT_EQ(TransformExt::GetInspectorAngle(first.Transform()), Vec3(-10, -160, 10));

  // The flag makes the children undo their parent's scale: 1/2 and 1/4. An axis scaled to 0 has no
  // inverse, so the child keeps 1 there.
  TransformExt::SetScale(root.Transform(), Vec3(2, 4, 0), true);
  EXPECT_EQ(SceneObjectExt::GetLocalScale(first), Vec3(0.5f, 0.25f, 1));
}

TEST_F(SceneExtTest, CentresChildrenOnTheirParent) {
  auto& line = first.AddComponent<LineRenderer>();
  line.worldSpace = false;
  line.points = {{2, 0, 0}, {6, 2, 0}};
  root.Transform().SetPosition({0, 0, 7});
  // The line's bounds centre on (4, 1, 0) relative to root, so the child moves back by that much
  // while root stays put.
  SceneObjectExt::CenterOnChildren(root);
  EXPECT_TRUE(Near(first.Transform().Position(), {-4, -1, 7}));
}

TEST_F(SceneExtTest, CopiesFindsAndRemovesComponents) {
  Crate& original = ComponentExt::GetOrAddComponent<Crate>(root.Transform());
  original.weight = 5;
  Crate& copy = ComponentExt::CopyComponent(original, leaf);
  // The fields must be copied before OnCreate runs; otherwise this would be 0.
  EXPECT_EQ(copy.weightWhenCreated, 5);
  // A second copy reuses the component already on the target instead of adding another.
  EXPECT_EQ(&ComponentExt::CopyComponent(original, leaf), &copy);
  EXPECT_EQ(&SceneObjectExt::GetOrAddComponent(leaf, SceneObjectExt::kComponentType<Crate>), &copy);
  EXPECT_EQ(SceneObjectExt::GetComponentInChildrenWithoutSelf<Crate>(root).Get(), &copy);
  // The object first has no crate, so the two found are those on root and leaf: the search covers
  // the whole scene, not only the object given.
  EXPECT_EQ(ComponentExt::GetAllComponents<Named>(first).size(), 2u);

  ComponentExt::RemoveComponentsImmediate<Named>(copy);
  // This removal is deferred, so the component still counts until the next frame, while the
  // immediate one above is gone at once.
  ComponentExt::RemoveComponent<Crate>(original);
  EXPECT_EQ(ComponentExt::GetAllComponents<Named>(first).size(), 1u);
  Frame();
  EXPECT_FALSE(ComponentExt::GetFirstComponent<Named>(first));
}

TEST_F(SceneExtTest, FindsAndRemovesComponentsByTheirInterface) {
  using namespace SceneObjectExt;
  // A reference through the interface still follows the component's lifetime and turns false once
  // it is destroyed.
  const Ref<Named> crate = &leaf.AddComponent<Crate>();
  leaf.AddComponent<Crate>();
  leaf.AddComponent<Crate>();
  hidden.SetActive(false);
  EXPECT_EQ(GetComponentInterface<Named>(leaf), crate);
  // The search through children skips inactive branches by default; asking leaf directly, as
  // above, does not.
  EXPECT_FALSE(GetComponentInterfaceInChildren<Named>(root));
  EXPECT_EQ(GetComponentInterfacesInChildren<Named>(root, true).size(), 3u);

  ComponentExt::RemoveComponentImmediate<Named>(leaf.Transform());
  EXPECT_FALSE(crate);
  ComponentExt::RemoveComponents<Named>(leaf.Transform());
  // Only the immediate removal has taken effect so far; the other two crates wait for the end of
  // the frame.
  EXPECT_EQ(GetComponentInterfaces<Named>(leaf).size(), 2u);
  Frame();
  EXPECT_FALSE(ComponentExt::HasComponent<Named>(leaf.Transform()));
}

TEST_F(SceneExtTest, ReparentingKeepsOrResetsTheLocalPose) {
  first.Transform().SetPosition({10, 0, 0});
  first.SetLayer(kUiLayer);
  leaf.Transform().SetLocalPosition({1, 2, 3});
  leaf.Transform().SetLocalScale({2, 4, 6});
  // The local pose is kept rather than the world pose, and the new parent's layer is taken over.
  SceneObjectExt::SafeSetParent(leaf, first);
  EXPECT_EQ(leaf.Layer(), kUiLayer);
  // The world position is (11, 2, 3), and the depth of 6 puts the back face 3 units nearer, at z =
  // 0.
  EXPECT_EQ(TransformExt::GetFacePosition(leaf.Transform(), FaceType::Back), Vec3(11, 2, 0));
  // Parents are listed from the nearest outward.
  EXPECT_EQ(SceneObjectExt::GetAllParent(leaf), (std::vector<Ref<SceneObject>>{first, root}));

  ComponentExt::SetParentAndResetTransform(leaf.Transform(), root);
  // The reset gives unit scale at the parent's origin, so the upper face sits half a unit up.
  EXPECT_EQ(TransformExt::GetFacePosition(leaf.Transform(), FaceType::Up), Vec3(0, 0.5f, 0));
  EXPECT_TRUE(ComponentExt::IsLastChild(leaf.Transform()));
  // Children go at once; no frame passes before the check.
  SceneObjectExt::DestroyAllChild(root.Transform());
  EXPECT_FALSE(SceneObjectExt::HasChild(root));
}

TEST_F(SceneExtTest, AWorldObjectKeepsItsPixelOnTheCanvas) {
  auto& world = Spawn<Camera>();
  world.Transform().SetPosition({3, 8, -10});
  world.Transform().LookAt({});
  auto& flat = Spawn<Camera>();
  flat.orthographic = true;
  flat.depth = 1;
  SceneObject& canvas = SceneObject::CreateRect("Canvas");
  Wired([&] { canvas.AddComponent<Canvas>().camera = flat; });
  SceneObject::CreateRect("Icon", canvas.Transform()).AddComponent<Image>();
  Frame();

  leaf.Transform().SetPosition({1, 2, 0});
  // The pixel is computed from the original world point, because the next call moves leaf onto the
  // canvas.
  const Vec2 pixel = world.WorldToScreenPoint({1, 2, 0});
  const Vec3 point = TransformExt::Set3DObjectToUI(leaf.Transform(), flat, canvas.Transform(), Vec3(2));
  EXPECT_TRUE(Near(ui::WorldToScreen(leaf.Transform(), point), pixel, 0.1f));
  EXPECT_NEAR(leaf.Transform().LocalPosition().z, 0, 0.1);

  Touch(TouchPhase::Began, ui::ScreenRect(canvas.RectTransform()).Center());
  EXPECT_TRUE(SystemExt::IsPointerOverUI());
  Touch(TouchPhase::Moved, {1, 1});
  EXPECT_FALSE(SystemExt::IsPointerOverUI());
  // Movement counts only within its frame. After a frame with no new touch it reads false again.
  EXPECT_TRUE(BooleanExt::IsMouseMoved());
  Frame();
  EXPECT_FALSE(BooleanExt::IsMouseMoved());
}

TEST_F(SceneExtTest, CullingMasksCoverTheLastLayer) {
  auto& camera = Spawn<Camera>();
  // Layer 31 is the top bit of a 32-bit mask and would make a signed value negative, so a test for
  // greater than zero would miss it.
  EXPECT_TRUE(CameraExt::LayerCullingIncludes(camera, LayerBit(31)));
  LayerExtension::SetLayer(camera.cullingMask, "UI");
  // The UI layer is already drawn, and switching on this combined mask then leaves layer 31 off.
  CameraExt::LayerCullingToggle(camera, LayerBit(kUiLayer) | LayerBit(31), true);
  EXPECT_FALSE(CameraExt::LayerCullingIncludes(camera, LayerBit(31)));
  CameraExt::LayerCullingToggle(camera, "UI", false);
  EXPECT_EQ(camera.cullingMask, 0u);
}

TEST_F(SceneExtTest, OrdersCollidersByDistance) {
  std::vector<Ref<BoxCollider>> boxes;
  EXPECT_THROW(ColliderExt::GetClosestCollider(boxes, {}), RangeError);
  for (const float x : {5.f, 1.f, -5.f}) {
    boxes.emplace_back(Spawn<BoxCollider>())->Transform().SetPosition({x, 0, 0});
  }
  boxes[2]->Object().tag = "Wall";
  // Boxes 0 and 2 are equally far away. Asking for 2 lands on the last one, while 5, beyond the
  // three boxes, falls back to the nearest.
  EXPECT_EQ(ColliderExt::GetNClosestCollider(boxes, {}, 2), boxes[2]);
  EXPECT_EQ(ColliderExt::GetNClosestCollider(boxes, {}, 5), boxes[1]);
  // Among equally distant boxes the first in the list wins.
  EXPECT_EQ(ColliderExt::GetFurthestCollider(boxes, {}), boxes[0]);
  // The filter keeps references to the same colliders, so disabling its result changes the boxes
  // themselves.
  ColliderExt::DisableAllColliders(ColliderExt::FilterCollider(boxes, "Wall"));
  EXPECT_TRUE(boxes[1]->Enabled() && !boxes[2]->Enabled());
  ColliderExt::EnableAllColliders(boxes);
  ColliderExt::SetAllCollidersTrigger(boxes, true);
  EXPECT_TRUE(boxes[2]->Enabled() && boxes[2]->IsTrigger());
}

TEST_F(SceneExtTest, EditsABodysConstraints) {
  using enum BodyConstraints;
  auto& body = Spawn<RigidBody>();
  RigidbodyExt::SetConstraints(body, {FreezePosition, FreezeRotationY});
  // FreezePosition covers three axes, so removing X and Z leaves Y frozen and the rotation flag
  // untouched.
  RigidbodyExt::RemoveConstraints(body, {FreezePositionX, FreezePositionZ});
  EXPECT_EQ(body.Constraints(), FreezePositionY | FreezeRotationY);
}

TEST_F(SceneExtTest, PlacesRectangles) {
  RectTransform& panel = SceneObject::CreateRect("Panel", root.Transform()).RectTransform();
  panel.SetSize({200, 100});
  Rect2Ext::SetPivot(panel, TextAnchor::LowerLeft);
  // Moving the pivot must not move the rectangle, so the position shifts by half the size.
  EXPECT_EQ(panel.LocalPosition(), Vec3(-100, -50, 0));
  EXPECT_EQ(Rect2Ext::RightEdgeX(panel, true), 100);
  // The parent here is a plain object, not created as a rectangle.
  EXPECT_THROW(Rect2Ext::PositionRelativeToParent(panel, TextAnchor::UpperLeft), ArgumentError);

  RectTransform& badge = SceneObject::CreateRect("Badge", panel).RectTransform();
  Rect2Ext::ApplyAnchorPreset(badge, TextAnchor::UpperRight, false, true);
  EXPECT_EQ(Rect2Ext::UpperRightCorner(badge, true), Vec2(100, 50));

  // A stretched frame 40 by 20 larger than the panel: pinned by a preset it keeps only that difference.
  const auto stretchedFrame = [&] {
    RectTransform& frame = SceneObject::CreateRect("Frame", panel).RectTransform();
    RectExt::SetAnchor(frame, RectExt::AnchorPresets::StretchAll);
    frame.SetSizeDelta({40, 20});
    return Ref(&frame);
  };
  const Ref<RectTransform> pinned = stretchedFrame();
  // This keeps the real size, 200 + 40 by 100 + 20, so the size delta has to be recalculated when
  // the anchors meet.
  Rect2Ext::AnchorToPoint(pinned, {0.5f, 0.5f});
  EXPECT_EQ(pinned->Size(), Vec2(240, 120));
  const Ref<RectTransform> preset = stretchedFrame();
  Rect2Ext::ApplyAnchorPreset(preset, TextAnchor::MiddleCenter);
  EXPECT_EQ(preset->AnchorMax(), Vec2(0.5f));
  EXPECT_EQ(preset->Size(), Vec2(40, 20));

  RectExt::SetAnchor(badge, RectExt::AnchorPresets::HorStretchTop);
  RectExt::SetAnchor(badge, RectExt::AnchorPresets::BottomStretch);
  RectExt::SetLeft(badge, 10);
  RectExt::SetRight(badge, 30);
  // The margins of 10 and 30 come off the panel's width of 200; the height is not stretched and
  // stays 100.
  EXPECT_EQ(badge.Size(), Vec2(160, 100));
}

TEST_F(SceneExtTest, SetListenerReplacesTheOthers) {
  Action<int> event;
  int sum = 0;
  EngineEventExt::AddListener(event, root, [&] { sum += 1; });
  // The earlier listener is dropped first; if both ran, the sum would be 11.
  EngineEventExt::SetListener(event, root, [&] { sum += 10; });
  event(0);
  EXPECT_EQ(sum, 10);
}

}  // namespace
}  // namespace BroventGames
