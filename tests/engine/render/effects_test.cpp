/*
 * Steps particle systems and trails through frames of a sixtieth of a second and checks counts,
 * bounds and playing state, without reading a pixel. The tests set fields on freshly spawned
 * components and then let the clock run, so emission takes its place and settings from the frame,
 * not from the spawn.
 */
#include "engine/core/time.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstComesOnceWhereTheEffectWasPutAfterPlaying) {
  auto& system = Spawn<ParticleSystem>();
  system.bursts = {{0, 5}};
  system.speed = system.size = {0};
  system.gravity = 4;
  system.Play();
  system.Transform().SetPosition({7, 0, 0});
  system.Transform().SetLocalScale(Vec3(2));
  Frame();
  system.Transform().SetPosition({});

  Frames(29);
  EXPECT_EQ(system.ParticleCount(), 5);
  // The particles stay at x = 7 although the system has left. Half a second of gravity 4 is a fall
  // of 0.5, which the scale of 2 doubles to 1.
  EXPECT_TRUE(Near(system.Bounds().Center(), {7, -1, 0}));
  Wait(0.6);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(EffectsTest, ARateHoldsAcrossCyclesAndPlayReachesChildren) {
  auto& parent = Spawn<ParticleSystem>();
  auto& child = SceneObject::Create("Child", parent.Transform()).AddComponent<ParticleSystem>();
  child.loop = true;
  // A cycle holds 2.6 particles at this rate. Dropping the fraction at each restart would give
  // about 15 a second instead of 20.
  child.duration = 0.13f;
  child.rate = 20;
  Wait(3);
  EXPECT_NEAR(child.ParticleCount(), 20, 1);
  child.loop = false;
  Wait(1.5);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
}

TEST_F(EffectsTest, OnlyRealTimeParticlesRunInAPauseAndNoneUseTheGamesDice) {
  // This copy of the shared generator stays unused, so equal next numbers prove that the particles
  // drew none.
  RandomGenerator untouched = random::Shared();
  time::SetScale(0);
  auto& scaled = Spawn<ParticleSystem>();
  auto& real = Spawn<ParticleSystem>();
  scaled.bursts = real.bursts = {{0, 3}};
  real.realTime = true;
  Frames(5);
  EXPECT_EQ(scaled.ParticleCount(), 0);
  EXPECT_EQ(real.ParticleCount(), 3);

  time::SetScale(1);
  Frame();
  EXPECT_EQ(scaled.ParticleCount(), 3);
  EXPECT_EQ(random::Shared().Next(), untouched.Next());
}

TEST_F(EffectsTest, ATrailIsAsLongAsItsLifetimeAndDoesNotSurviveThePool) {
  auto& trail = Spawn<TrailRenderer>();
  trail.startWidth = trail.endWidth = 0;
  trail.lifetime = 0.125f;
  for (float x = 0; x < 30; ++x) {
    trail.Transform().SetPosition({x, 0, 0});
    Frame();
  }
  // At one unit a frame, 0.125 seconds are 7.5 frames, so the tail must be cut between two
  // recorded points.
  EXPECT_NEAR(trail.Bounds().Size().x, 7.5f, 0.01f);

  trail.Object().SetActive(false);
  trail.Transform().SetPosition({});
  trail.Object().SetActive(true);
  Frame();
  EXPECT_EQ(trail.Bounds().Size().x, 0);
}

}  // namespace
}  // namespace engine
