/*
 * Builds small scenes from solids and steps them to check bodies, triggers and queries. Place
 * makes a fixed solid, and Loosen gives it a body so that it can move; Ground and Tower supply the
 * usual setting. Physics advances in steps of 0.02 seconds while frames last a sixtieth, so
 * positions seen by a frame lie between steps. Most expected heights and speeds follow from
 * unit-sized shapes, and sleeping bodies are counted through the census.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

template <class T = BoxCollider>
T& Place(Vec3 position, std::string name = "Solid") {
  SceneObject& object = SceneObject::Create(std::move(name));
  object.Transform().SetPosition(position);
  return object.AddComponent<T>();
}

RigidBody& Loosen(Collider& collider) { return collider.Object().AddComponent<RigidBody>(); }

// The centre is at -1 and the slab is 2 thick, so its top lies at height 0.
BoxCollider& Ground() {
  auto& ground = Place({0, -1, 0}, "Ground");
  ground.size = {200, 2, 200};
  return ground;
}

/// One unit high on a base of one by one, with its origin in the base.
MeshPtr Pyramid() {
  return std::make_shared<Mesh>(
      std::vector<Vertex>{
          {{-0.5f, 0, -0.5f}}, {{0.5f, 0, -0.5f}}, {{0.5f, 0, 0.5f}}, {{-0.5f, 0, 0.5f}}, {kUp}},
      std::vector<std::uint32_t>{0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0});
}

// Unit cubes, flush with each other and filled along x, then z, then upwards. In a tower of {8, 4,
// 8} piece 75 is at x = 75 % 8 = 3, in layer 75 / 64 = 1 and so at height 1.5, and at z = 9 % 8 =
// 1.
std::vector<Ref<Collider>> Tower(Vec3i size) {
  std::vector<Ref<Collider>> pieces;
  for (int i = 0; i < size.x * size.y * size.z; ++i) {
    pieces.emplace_back(Place(Vec3(i % size.x, i / (size.x * size.z) + 0.5f, i / size.x % size.z)));
  }
  return pieces;
}

// Notes the name of whatever enters, then runs a hook through which a test can act in the middle
// of the reports.
struct Ear final : Component, TriggerListener {
  std::vector<std::string> heard;
  std::function<void()> then = [] {};

  void OnTriggerEnter(Collider& other) override {
    heard.push_back(other.Object().Name());
    then();
  }
};

using Names = std::vector<std::string>;
using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, EveryKindOfSolidLandsAndFallsAsleep) {
  Ground();
  auto& box = Place({0, 3, 0});
  box.Transform().SetLocalScale(Vec3(2));
  auto& ball = Place<SphereCollider>({5, 3, 0});
  ball.center = kUp;
  auto& log = Place<CapsuleCollider>({10, 3, 0});
  log.direction = 0;
  auto& roof = Place<MeshCollider>({15, 3, 0});
  roof.mesh = Pyramid();
  auto& table = Place({20, 3, 0});
  // The foot is a child with a collider but no body, so it has to move as part of the table's.
  SceneObject::Create("Foot", table.Transform()).AddComponent<BoxCollider>().center = -kUp;

  const std::pair<Collider*, float> restingHeights[] = {
      {&box, 1}, {&ball, -0.5f}, {&log, 0.5f}, {&roof, 0}, {&table, 1.5f}};
  for (const auto& [collider, height] : restingHeights) Loosen(*collider);
  Wait(3);
  for (const auto& [collider, height] : restingHeights) {
    EXPECT_NEAR(collider->Transform().Position().y, height, 0.04f);
  }
  // Seven colliders are the ground, the five solids and the foot. Awake bodies are left at their
  // default in the expected census, so all five must be asleep.
  EXPECT_EQ(physics::TakeCensus(), (physics::Census{.colliders = 7, .bodies = 5}));
}

TEST_F(PhysicsTest, ForcesActOnceAndAreCapped) {
  const struct {
    ForceMode mode;
    float force, speed;
  } cases[] = {{ForceMode::Force, 40, 0.4f},
               {ForceMode::Acceleration, 40, 0.8f},
               {ForceMode::Impulse, 4, 2},
               {ForceMode::VelocityChange, 4, 4},
               {ForceMode::Force, 1e7f, 10},
               {ForceMode::Impulse, 3e38f, 10},
               {ForceMode::Impulse, std::nanf(""), 0}};
  for (const auto& [mode, force, speed] : cases) {
    auto& body = Spawn<RigidBody>();
    body.useGravity = false;
    body.drag = 0;
    body.SetMass(2);
    body.AddForce(kRight * force, mode);
    Wait(0.2);
    EXPECT_TRUE(Near(body.Velocity(), kRight * speed)) << force;
  }
}

TEST_F(PhysicsTest, MotionIsSmoothBetweenStepsEvenWhileAnAxisIsClamped) {
  auto& body = Spawn<RigidBody>();
  body.drag = 0;
  body.maxAngularVelocity = 2;
  body.SetConstraints(BodyConstraints::FreezePositionY | BodyConstraints::FreezeRotationX);
  body.SetVelocity({5, 0, 6});
  body.SetAngularVelocity({0, 50, 0});
  Frames(3);
  EXPECT_LE(glm::length(body.AngularVelocity()), 2);
  for (int i = 0; i < 20; ++i) {
    const Vec3 before = body.Transform().Position();
    // Puts x back on every frame, as game code does to clamp an axis. That must not disturb the
    // motion along z, which at speed 6 is 0.1 per frame and is held to a much tighter tolerance
    // than x.
    body.Transform().SetPosition({0, before.y, before.z});
    Frame();
    EXPECT_TRUE(Near(body.Transform().Position(), {0, 0, before.z + 0.1f}, 0.11f));
    EXPECT_NEAR(body.Transform().Position().z, before.z + 0.1f, 1e-3f);
  }
}

TEST_F(PhysicsTest, ALoosenedTowerDoesNotBurst) {
  Ground();
  const auto pieces = Tower({8, 4, 8});
  Frame();
  // The cubes touch on all sides when they are freed, so any push that the solver gives to
  // separate them shows as speed.
  for (const auto& piece : pieces) Loosen(*piece);
  float fastest = 0;
  for (int i = 0; i < 180; ++i) {
    Frame();
    for (const auto& piece : pieces)
      fastest = std::max(fastest, glm::length(piece->AttachedBody()->Velocity()));
  }
  EXPECT_LT(fastest, 1.5f);
  EXPECT_EQ(physics::TakeCensus().awakeBodies, 0);
}

TEST_F(PhysicsTest, AHeapOfRubbleComesToRest) {
  Ground();
  float angle = 0;
  for (const auto& piece : Tower({5, 12, 5})) {
    // Seven radians per piece scatter the pushes in all directions, yet the same way on every run.
    angle += 7;
    Loosen(*piece).AddForce(Vec3(std::sin(angle), 0.4f, std::cos(angle)) * 300.f);
  }
  Wait(8);
  EXPECT_EQ(physics::TakeCensus().awakeBodies, 0);
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportGoes) {
  Ground();
  const auto pieces = Tower({1, 3, 1});
  // Only the top piece gets a body; the two below stay fixed. With the middle one gone it has to
  // wake and drop from 2.5 to 1.5, onto the lowest.
  RigidBody& top = Loosen(*pieces[2]);
  Wait(1);
  ASSERT_TRUE(top.IsSleeping());
  Destroy(pieces[1]->Object());
  Wait(2);
  EXPECT_NEAR(top.Transform().Position().y, 1.5f, 0.05f);
}

TEST_F(PhysicsTest, LayersAndMaterialsDecideHowSolidsMeet) {
  constexpr int kGhosts = 9;
  physics::SetLayersCollide(kGhosts, kDefaultLayer, false);
  // The solids stand 3 apart along z, so each meets only the ground, and what differs between them
  // is their layer, material or shape.
  Ground().SetMaterial({.friction = 0, .bounciness = 0.8f});
  RigidBody& ghost = Loosen(Place({0, 1, 9}));
  ghost.Object().SetLayer(kGhosts);
  auto& ice = Place({0, 0.5f, 0});
  ice.SetMaterial({.friction = 0});
  Loosen(ice).SetVelocity(kRight * 2.f);
  RigidBody& brick = Loosen(Place({0, 0.5f, 3}));
  brick.SetVelocity(kRight * 2.f);
  RigidBody& ball = Loosen(Place<SphereCollider>({0, 4.5f, 6}));
  Wait(1);
  EXPECT_LT(ghost.Transform().Position().y, -3);
  EXPECT_GT(ice.AttachedBody()->Velocity().x, 1.8f);
  // The ground has no friction of its own, yet the brick stops: its default friction still counts
  // when the two are combined. Only ice on ground, both at 0, slides on.
  EXPECT_LT(brick.Velocity().x, 0.1f);
  EXPECT_GT(ball.Velocity().y, 1);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndShovesSleepers) {
  Ground();
  RigidBody& crate = Loosen(Place({2, 0.5f, 0}));
  RigidBody& plough = Loosen(Place({0, 0.6f, 0}));
  plough.SetKinematic(true);
  plough.AddForce(kUp * 1e5f);
  // Gives the crate time to fall asleep, so that the push has to wake it. The force on the plough
  // must have no effect, as it is kinematic.
  Wait(1);
  for (int i = 1; i <= 60; ++i) {
    plough.Transform().SetPosition({i * 0.05f, 0.6f, 0});
    Frame();
  }
  EXPECT_TRUE(Near(plough.Transform().Position(), {3, 0.6f, 0}));
  // The plough ends at 3 with its face at 3.5, which pushes the crate's centre to about 4.
  EXPECT_GT(crate.Transform().Position().x, 3.8f);
}

TEST_F(PhysicsTest, TriggersReportEachEntryOnceToBothSides) {
  auto& zone = Place({0, 0, 0}, "Zone");
  zone.SetTrigger(true);
  auto& zoneEar = zone.Object().AddComponent<Ear>();
  for (const bool alsoTrigger : {false, true}) {
    zoneEar.heard.clear();
    Transform& train = SceneObject::Create("Train").Transform();
    auto& wagon = Place<SphereCollider>({}, "Wagon");
    // The wagon is moved through its parent from here on, so its collider has to follow a
    // transform other than its own.
    wagon.Transform().SetParent(train);
    wagon.SetTrigger(alsoTrigger);
    auto& wagonEar = wagon.Object().AddComponent<Ear>();

    // The first place overlaps the zone's bounding box but not the zone.
    for (const Vec3& place : {Vec3(0.9f, 0.9f, 0), Vec3(0.9f, 0, 0), Vec3(), Vec3(5), Vec3()}) {
      train.SetPosition(place);
      Frames(3);
    }
    // Switching the collider off and on while inside counts as a third entry.
    wagon.SetEnabled(false);
    wagon.SetEnabled(true);
    Frames(3);
    EXPECT_EQ(zoneEar.heard, Names(3, "Wagon"));
    EXPECT_EQ(wagonEar.heard, Names(3, "Zone"));
    // Destroyed at once, so that the first wagon is gone before the second is made in the same
    // place.
    DestroyNow(train.Object());
  }
}

TEST_F(PhysicsTest, ContactsComeInOrderAndEndWithTheirCollider) {
  for (const char* name : {"First", "Second", "Third"}) Place({}, name);
  auto& bomb = Place<SphereCollider>({}, "Bomb");
  bomb.SetTrigger(true);
  auto& ear = bomb.Object().AddComponent<Ear>();
  // The bomb switches itself off on the second report. The third contact, found in the same step,
  // must then not be reported.
  ear.then = [&] { bomb.SetEnabled(ear.heard.size() < 2); };
  Frames(3);
  EXPECT_EQ(ear.heard, (Names{"First", "Second"}));
}

TEST_F(PhysicsTest, QueriesSeeTrueShapesWhereTheyAreNow) {
  auto& ground = Ground();
  auto& roof = Place<MeshCollider>({9, 9, 9});
  roof.mesh = Pyramid();
  roof.Object().SetLayer(3);
  Frame();
  // No frame passes between this move and the queries, so they have to pick up the new place by
  // themselves. Scaled by 2, the pyramid has its base at height 2 and its tip at 4.
  roof.Transform().SetPosition({0, 2, 0});
  roof.Transform().SetLocalScale(Vec3(2));

  using Found = std::vector<Ref<Collider>>;
  // The first point lies within the pyramid's bounding box but far from its slope. The second,
  // with a radius of 0, is inside the solid, which counts as an overlap.
  EXPECT_EQ(physics::OverlapSphere({0.9f, 3.9f, 0}, 0.5f), Found{});
  EXPECT_EQ(physics::OverlapSphere({0, 2.5f, 0}, 0), Found{roof});
  EXPECT_EQ(physics::OverlapSphere({0, 1, 0}, 1.1f), (Found{ground, roof}));
  EXPECT_EQ(physics::OverlapSphere({0, 1, 0}, 1.1f, LayerBit(3)), Found{roof});

  const Ray down{{0.5f, 10, 0}, -kUp};
  const auto hit = physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &roof);
  // At x = 0.5 the slope is at 4 - 2 * 0.5 = 3. The ray starts at 10 and so travels 7, which is
  // why a limit of 6 finds nothing.
  EXPECT_TRUE(Near(hit->point, {0.5f, 3, 0}, 0.06f));
  EXPECT_TRUE(Near(hit->normal, Normalized({2, 1, 0}), 0.02f));
  EXPECT_FALSE(physics::Raycast(down, 6));
  EXPECT_NEAR(physics::Raycast(down, 50, LayerBit(kDefaultLayer)).value().distance, 10, 0.01f);
  // A ray that starts inside a solid does not hit it and goes on to the ground.
  EXPECT_EQ(physics::Raycast({{0, 2.5f, 0}, -kUp}).value().collider.Get(), &ground);
}

/// Blows a tower up in a launch of its own, and answers where the pieces end.
struct Demolition final : EngineTest {
  // Defined empty only so that the fixture can be created by hand. Each Run needs a fresh object,
  // since it adds to the scene that the fixture holds.
  void TestBody() override {}

  std::vector<Vec3> Run() {
    Ground();
    const auto pieces = Tower({5, 6, 5});
    for (const auto& piece : pieces)
      Loosen(*piece).AddForce((piece->Transform().Position() - Vec3(2)) * 1e7f);
    Wait(3);
    std::vector<Vec3> places;
    for (const auto& piece : pieces) places.push_back(piece->Transform().Position());
    return places;
  }
};

TEST(PhysicsRepeatability, ADemolitionRepeatsExactlyAndStaysAboveGround) {
  // The temporary is destroyed at the end of the statement, so the first engine is gone before the
  // second starts. Positions are compared exactly, without tolerance.
  const auto first = Demolition().Run();
  EXPECT_EQ(first, Demolition().Run());
  // A unit cube at rest has its centre at 0.5, so anything much lower has sunk into the ground or
  // gone through it.
  EXPECT_TRUE(std::ranges::all_of(first, [](Vec3 place) { return place.y > 0.4f; }));
}

}  // namespace
