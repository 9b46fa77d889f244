/*
 * Builds the scene of the air support: three bombers under a group that carries the strike, and
 * one helicopter with two guns. Models are made once under a mesh name and shared by the props
 * that use them. The craft face +z, and a looping clip on each root turns the rotors, while the
 * gameplay components receive the transforms they work with.
 */
#include "content/combat/air_support.h"

#include "content/catalog.h"
#include "content/combat/arsenal.h"
#include "content/combat/effects.h"
#include "content/kit/model.h"
#include "content/kit/particles.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "gameplay/combat/air_strike.h"
#include "gameplay/combat/helicopter.h"

namespace content {
namespace {

using engine::kWhite;
using engine::SceneObject;

constexpr Color kRed = Color::Hex(0xF2402F);
constexpr Color kBlue = Color::Hex(0x2F7FF0);
constexpr Color kYellow = Color::Hex(0xFFD23A);
constexpr Color kGlass = Color::Hex(0xA6EBFF);
constexpr Color kIron = Color::Hex(0x3A3D55);

/// Of the bombers above their group, which flies at the height of any one roof: enough to clear the tallest.
constexpr float kBomberLift = 14.5f;
constexpr Vec3 kHelicopterBase{-46, 20, -14};  ///< Beyond the edge of the widest screen.
// The right-hand gun. The barrel in the model and the fire points both derive from this, so the
// flashes stay at the barrel's end.
constexpr Vec3 kGunMuzzle{1.45f, -0.45f, 1.7f};

/// A flat shape from an outline in x and z.
Model Wing(std::vector<Vec2> outline, Color color) {
  return Prism(std::move(outline), 0.2f, color).Turned(90, 0, 0);
}

// The outline's x becomes the plane's z, so the fin stands upright along the hull with its top
// swept back.
Model Fin(Color color) {
  return Prism({{0.6f, 0}, {-0.5f, 0}, {-0.8f, 1.2f}, {-0.3f, 1.2f}}, 0.18f, color).Turned(0, -90, 0);
}

Model Bomber() {
  const Model hull = Lathe({{0, -2.5f}, {0.25f, -2.3f}, {0.62f, 0}, {0.68f, 1.2f}}, kRed, 8) +
                     Lathe({{0.72f, 1.2f}, {0.62f, 1.8f}, {0, 2.1f}}, kYellow, 8);
  // The inner disc is thicker than the outer one, and both are thicker than the wing's 0.2, so
  // each stands out by 0.02 on either side instead of flickering in the same plane.
  const Model roundel = Cylinder(0.45f, 0.24f, kBlue, 8) + Cylinder(0.2f, 0.28f, kWhite, 6);
  const Model side = Wing({{0, 1.1f}, {2.5f, 0.85f}, {2.5f, -0.3f}, {0, -0.6f}}, kWhite) +
                     Wing({{2.5f, 0.85f}, {3, 0.6f}, {3, 0}, {2.5f, -0.3f}}, kRed) +
                     roundel.At(1.7f, 0, 0.28f) +
                     Wing({{0, -1.5f}, {1.25f, -1.95f}, {1.25f, -2.45f}, {0, -2.3f}}, kWhite);
  // The hull is modelled upright with its nose at the top; the turn brings the nose to +z, at 2.1,
  // where the propeller sits.
  return hull.Turned(90, 0, 0) + side.Paired() + Fin(kYellow).At(0, 0.1f, -1.8f) +
         Sphere(0.45f, kGlass, 8).Scaled({1, 1, 1.7f}).At(0, 0.55f, 0.2f);
}

Model Gunship() {
  const Model side =
      Rod({0.95f, -1.45f, -1.1f}, {0.95f, -1.45f, 1.5f}, 0.12f, kIron) +
      Rod({0.55f, -0.7f, -0.5f}, {0.95f, -1.45f, -0.5f}, 0.09f, kIron, 4).Repeated(2, {0, 0, 1.2f}) +
      Box({1, 0.18f, 0.8f}, kYellow).At(1.2f, -0.15f, 0) +
      Capsule(0.34f, 1.6f, kRed, 6).Turned(90, 0, 0).At(kGunMuzzle.x, kGunMuzzle.y, 0.2f) +
      Rod(kGunMuzzle - Vec3(0, 0, 1), kGunMuzzle, 0.15f, kIron) +
      Box({0.8f, 0.12f, 0.5f}, kYellow).At(0.4f, 0.35f, -3);
  return Sphere(1, kBlue).Scaled({1.1f, 1.05f, 1.6f}) + Sphere(0.85f, kGlass).At(0, 0.15f, 0.9f) +
         Taper(0.2f, 0.55f, 3, kBlue, 8).Turned(90, 0, 0).At(0, 0.3f, -2.4f) +
         Fin(kYellow).At(0, 0.3f, -3.5f) + Taper(0.6f, 0.3f, 0.55f, kYellow, 8).At(0, 1.1f, -0.15f) +
         side.Paired();
}

/// Blades of length 1, about y.
Model Rotor() {
  const Model blade =
      Box({0.11f, 0.03f, 0.8f}, kIron).At(0, 0, 0.4f) + Box({0.11f, 0.03f, 0.2f}, kWhite).At(0, 0, 0.9f);
  return blade.Around(4) + Cone(0.12f, 0.14f, kRed, 6).At(0, 0.04f, 0);
}

// The rotor's mesh has radius 1 and turns about y, so propellers, main rotor and tail rotor share
// it: `axisTurn` points its axis and `radius` scales it. Whole numbers of `turns` bring it back to
// its first angle when the clip loops.
void AddRotor(SceneObject& craft, engine::AnimationClip& clip, Vec3 at, Vec3 axisTurn, float radius,
              float turns) {
  engine::Transform& rotor = Prop(craft, "Rotor", SharedMesh("rotor", Rotor), at).Transform();
  rotor.SetLocalEulerAngles(axisTurn);
  rotor.SetLocalScale(Vec3(radius));
  clip.Spin(rotor, {0, 360 * turns, 0});
}

engine::AnimationClip& AddFlightClip(SceneObject& object) {
  return object.AddComponent<engine::Animator>().Add("Fly", 2).Looping();
}

void AddBombers(SceneObject& root) {
  SceneObject& group = Marker(root, "Bombers");
  auto& strike = group.AddComponent<AirStrike>();
  strike.planeGroup = group.Transform();
  strike.speed = TheArsenal().bomberSpeed;
  strike.dropRocketRate = TheArsenal().bomberDropPeriod;

  engine::AnimationClip& clip = AddFlightClip(group);
  // A wedge with the leader 4 ahead of the other two.
  for (const Vec2& slot : {Vec2(0, 2), Vec2(-6.5f, -2), Vec2(6.5f, -2)}) {
    SceneObject& plane =
        Prop(group, "Bomber", SharedMesh("bomber", Bomber), {slot.x, kBomberLift, slot.y}).Object();
    strike.planeModels.emplace_back(plane.Transform());
    // The plane has to be in the list by now, as the list's size sets its offset in the swing:
    // 1/3, 2/3 and 1. The three therefore roll out of step.
    clip.Swing(plane.Transform(), {0, 0, 10}, 1, static_cast<float>(strike.planeModels.size()) / 3);
    AddRotor(plane, clip, {0, 0, 2.1f}, {90, 0, 0}, 1.25f, 9);
    for (const float tip : {-2.9f, 2.9f}) {
      AddTrail(Marker(plane, "WingTip", {tip, 0, 0}), kWhite.WithAlpha(0.7f), kWhite, 0.3f, 0.4f);
    }
  }
}

void AddHelicopter(SceneObject& root) {
  SceneObject& craft = Prop(root, "Helicopter", SharedMesh("gunship", Gunship), kHelicopterBase).Object();
  engine::AnimationClip& clip = AddFlightClip(craft);
  AddRotor(craft, clip, {0, 1.5f, -0.15f}, {}, 3.3f, 5);
  // The turn by -90 degrees about z points the axis sideways, so this small rotor spins upright
  // beside the fin.
  AddRotor(craft, clip, {0.25f, 0.9f, -3.9f}, {0, 0, -90}, 0.9f, 9);

  auto& helicopter = craft.AddComponent<Helicopter>();
  SceneObject& guns = Marker(craft, "Guns");
  // It shows nothing itself, but plays the flashes below it.
  helicopter.muzzleParticle = guns.AddComponent<engine::ParticleSystem>();
  // Keeps the guns from flashing as soon as the helicopter appears.
  helicopter.muzzleParticle->playOnAwake = false;
  for (const float side : {-1.f, 1.f}) {
    // Multiplying x by the side gives muzzles at x = -1.45 and 1.45, the same mirroring as in the
    // model.
    SceneObject& muzzle = Marker(guns, "Muzzle", kGunMuzzle * Vec3(side, 1, 1));
    AddMuzzleFlash(muzzle, BulletType::BulletType1);
    helicopter.firePoints.emplace_back(muzzle.Transform());
  }
}

void BuildAirSupport(SceneObject& root) {
  AddBombers(root);
  AddHelicopter(root);
}

}  // namespace

// Hands over the builder and not a built scene, as registration runs at the launch.
void RegisterAirSupport(Catalog& catalog) { catalog.prefabs.airstrike = {"AirSupport", BuildAirSupport}; }

}  // namespace content
