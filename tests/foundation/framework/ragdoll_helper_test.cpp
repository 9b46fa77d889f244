/*
 * Builds a stick figure out of bare bones and checks the ragdoll that the helper puts on it: its
 * shapes, masses, joints and limits, and how it is switched off and deleted. The fixture supplies
 * a figure and a ground to fall on. Tests create the ragdoll, push or hold it, let the simulation
 * run, and compare bone positions or the physics census, which counts everything in the world, the
 * ground included.
 */
#include "foundation/framework/ragdoll_helper.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

// The offset is relative to the parent. The figure's bones are not assigned by hand anywhere, so
// the helper has to find them by these names.
Transform& Bone(Transform& parent, const std::string& name, Vec3 offset) {
  Transform& bone = SceneObject::Create("mixamorig:" + name, parent).Transform();
  bone.SetLocalPosition(offset);
  return bone;
}

/// A figure with outstretched arms that stands on the ground and faces +z.
RagdollHelper& Figure() {
  SceneObject& root = SceneObject::Create("Figure");
  // The heights add up to a sole on the ground: 1 - 0.05 - 0.45 - 0.5 = 0. The head is at 1 + 0.2
  // + 0.4 = 1.6.
  Transform& hips = Bone(root.Transform(), "Hips", {0, 1, 0});
  Transform& spine = Bone(hips, "Spine", {0, 0.2f, 0});
  Bone(spine, "Head", {0, 0.4f, 0});
  for (const auto& [side, x] : {std::pair<std::string, float>{"Left", -1}, {"Right", 1}}) {
    Transform& thigh = Bone(hips, side + "UpLeg", {0.14f * x, -0.05f, 0});
    Bone(Bone(thigh, side + "Leg", {0, -0.45f, 0}), side + "Foot", {0, -0.5f, 0});
    Bone(Bone(spine, side + "Arm", {0.2f * x, 0.3f, 0}), side + "ForeArm", {0.3f * x, 0, 0});
  }
  auto& ragdoll = root.AddComponent<RagdollHelper>();
  ragdoll.headColliderRadius = 0.3f;
  return ragdoll;
}

template <class T>
T& On(Ref<Transform> bone) {
  // The bone must carry such a component, since the result is dereferenced unchecked.
  return *bone->Object().GetComponent<T>();
}

class RagdollTest : public EngineTest {
 protected:
  RagdollTest() {
    auto& ground = Spawn<BoxCollider>();
    ground.size = {100, 2, 100};
    // The box is 2 high and its centre is 1 below the origin, so its upper face is at 0.
    ground.center = -kUp;
  }

  RagdollHelper& ragdoll = Figure();
};

TEST_F(RagdollTest, SaysWhatIsWrongWithASkeletonAndBuildsNothing) {
  auto& boneless = Spawn<RagdollHelper>();
  EXPECT_EQ(boneless.GetColor(), Color::Hex(0xff0000));
  EXPECT_EQ(boneless.infoBoxMessage, "Pelvis has not been assigned yet.\n");

  // Two roles now share one bone, which is an error too. The right knee is kept so that it can be
  // put back.
  const auto knee = std::exchange(ragdoll.rightKnee, ragdoll.leftHips);
  for (RagdollHelper* unbuilt : {&boneless, &ragdoll}) {
    unbuilt->CreateRagdoll();
    unbuilt->UpdateRagdollStatus(true);
    unbuilt->ForceRagdoll(kUp);
  }
  EXPECT_EQ(ragdoll.infoBoxMessage, "Right Knee and Left Hips may not be assigned to the same bone.");
  EXPECT_EQ(physics::TakeCensus().bodies, 0);

  ragdoll.rightKnee = knee;
  EXPECT_EQ(ragdoll.GetColor(), Color::Hex(0x00ff00));
  EXPECT_FALSE(ragdoll.HasMessage());
}

TEST_F(RagdollTest, ASecondBuildFitsShapesAndMassesAfresh) {
  ragdoll.CreateRagdoll();
  ragdoll.CreateRagdoll(32, 0, 0.5f, true, false);
  // Pelvis, spine, head and four bones on each side make 11 bodies, linked by 10 joints. The
  // ground is the twelfth collider. Parts left over from the first build would raise these counts.
  EXPECT_EQ(physics::TakeCensus(), (physics::Census{12, 11, 11, 10}));
  EXPECT_FLOAT_EQ(ragdoll.rootBone->summedMass, 32);
  EXPECT_FLOAT_EQ(On<RigidBody>(ragdoll.pelvis).Mass(), 5);
  EXPECT_FLOAT_EQ(On<RigidBody>(ragdoll.leftKnee).Mass(), 3);
  EXPECT_EQ(On<CharacterJoint>(ragdoll.rightKnee).connectedBody.Get(), &On<RigidBody>(ragdoll.rightHips));

  // A shape spans the gap to the next bone: the thigh runs from 0.95 down to 0.5, so its centre is
  // at 0.725 and its height is 0.45. The forearm has no bone after it and takes the upper arm's
  // length of 0.3.
  const struct {
    Ref<Transform> bone;
    Vec3 center, size;
  } shapes[] = {{ragdoll.pelvis, {0, 1.075f, 0}, {0.4f, 0.25f, 0.275f}},
                {ragdoll.middleSpine, {0, 1.35f, 0}, {0.4f, 0.3f, 0.275f}},
                {ragdoll.head, {0, 1.8f, 0}, Vec3(0.4f)},
                {ragdoll.leftHips, {-0.14f, 0.725f, 0}, {0.27f, 0.45f, 0.27f}},
                {ragdoll.leftKnee, {-0.14f, 0.25f, 0}, {0.25f, 0.5f, 0.25f}},
                {ragdoll.rightElbow, {0.65f, 1.5f, 0}, {0.3f, 0.12f, 0.12f}}};
  for (const auto& [bone, center, size] : shapes) {
    EXPECT_TRUE(Near(On<Collider>(bone).Bounds().Center(), center)) << bone->Object().Name();
    EXPECT_TRUE(Near(On<Collider>(bone).Bounds().Size(), size)) << bone->Object().Name();
  }
}

TEST_F(RagdollTest, PushedItFallsHoldsTogetherWithinItsLimitsAndRests) {
  // The last push is absurdly strong, to show that the joints hold and the figure still comes to
  // rest.
  for (const Vec3& push : {Vec3(0, 0, 30), Vec3(5, 10, -30), Vec3(40, 0, 5), Vec3(1e7f)}) {
    RagdollHelper& figure = Figure();
    figure.CreateRagdoll();
    figure.ForceRagdoll(push, ForceMode::Impulse);
    Wait(8);
    EXPECT_NEAR(figure.head->Position().y, 0.2f, 0.2f);
    // The vertical part of the push is removed, so this asks whether the head lies on the side it
    // was pushed towards.
    EXPECT_GT(glm::dot(figure.head->Position(), push * Vec3(1, 0, 1)), 0);
    EXPECT_TRUE(Near(figure.leftKnee->LocalPosition(), {0, -0.45f, 0}, 0.02f));
    EXPECT_TRUE(Near(figure.rightArm->LocalPosition(), {0.2f, 0.3f, 0}, 0.02f));
    // A knee bends backwards only.
    const Vec3 knee = figure.leftKnee->LocalEulerAngles();
    // This allows angles from -3 to 83: the knee's range of 0 to 80 with 3 degrees to spare.
    EXPECT_NEAR(DeltaAngle(0, knee.x), 40, 43);
    // The knee's sideways axis must stay put, so the shin neither twists nor swings out.
    EXPECT_NEAR((figure.leftKnee->LocalRotation() * kRight).x, 1, 0.01f);
    EXPECT_EQ(physics::TakeCensus().awakeBodies, 0);
    // Removed at once, so that the next figure does not fall over this one and the census starts
    // afresh.
    DestroyNow(figure.Object());
  }
}

TEST_F(RagdollTest, AShinThatIsHeldOutStopsAtTheKneesLimits) {
  ragdoll.Transform().SetPosition({0, 5, 0});
  ragdoll.CreateRagdoll();
  ragdoll.UpdateRagdollStatus(false);
  // The whole figure is held still, high above the ground, and just this shin is released. Gravity
  // alone moves it.
  ragdoll.ActiveBone(ragdoll.leftKnee, true);
  // A free shin would hang straight down, which takes a bend opposite to the pitch: 120 is cut to
  // 80, and -60 is cut to 0.
  for (const auto& [pitch, bend] : {std::pair{-120.f, 80.f}, {60.f, 0.f}}) {
    ragdoll.Transform().SetEulerAngles({pitch, 0, 0});
    Wait(4);
    EXPECT_NEAR(DeltaAngle(0, ragdoll.leftKnee->LocalEulerAngles().x), bend, 2);
  }
}

TEST_F(RagdollTest, SwitchedOffItStandsAndDeletedItLeavesNothing) {
  ragdoll.Object().AddComponent<SphereCollider>().SetTrigger(true);
  ragdoll.leftFoot->Object().AddComponent<SphereCollider>();
  ragdoll.DeleteRagdoll();
  // The ground and the two spheres added above: deleting a ragdoll that was never built takes
  // neither sphere.
  EXPECT_EQ(physics::TakeCensus().colliders, 3);

  ragdoll.CreateRagdoll();
  ragdoll.UpdateRagdollStatus(false);
  // While the ragdoll is switched off, even a strong push must leave the head at its standing
  // height of 1.6.
  ragdoll.ForceRagdoll(Vec3(1e4f));
  Wait(1);
  EXPECT_TRUE(Near(ragdoll.head->Position(), {0, 1.6f, 0}));

  ragdoll.UpdateRagdollStatus(true);
  ragdoll.ForceRagdoll(kForward * 1500.f);
  Wait(1);
  EXPECT_LT(ragdoll.head->Position().y, 1);
  ragdoll.DeleteRagdoll();
  EXPECT_EQ(physics::TakeCensus(), physics::Census{.colliders = 2});
}

TEST_F(RagdollTest, FindsTheAxesOfATurnedPelvis) {
  const Vec3 head = ragdoll.head->Position();
  const Vec3 elbow = ragdoll.rightElbow->Position();
  // The turn carries the child bones along, so head and elbow are put back where they were. The
  // axes must then come from the positions of the bones, not from the pelvis's own rotation.
  ragdoll.pelvis->SetEulerAngles({0, 0, 90});
  ragdoll.head->SetPosition(head);
  ragdoll.rightElbow->SetPosition(elbow);
  ragdoll.flipForward = true;
  ragdoll.CalculateAxes();
  const auto rays = ragdoll.GetAxisRays();
  EXPECT_TRUE(Near(rays.at(0).ray.direction, kRight));
  EXPECT_TRUE(Near(rays.at(1).ray.direction, kUp));
  // Only the forward axis is reversed by the flip; right and up keep their directions.
  EXPECT_TRUE(Near(rays.at(2).ray.direction, -kForward));
}

}  // namespace
