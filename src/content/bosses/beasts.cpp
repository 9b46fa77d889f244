/*
 * Builds the figures of five creatures from the simple shapes in anatomy.h, joined with + into one
 * model per part. Each function returns a fresh Figure by value and keeps no state. A part pairs a
 * point with a model laid out in the figure's own space, so the two have to be moved together.
 * Arms and legs are given for the right side only, while bodies and heads hold both halves and
 * call Paired() where they need it. The rig picks the motions in the clips, so a limb goes into
 * the slot whose motion suits it.
 */
#include <utility>

#include "content/bosses/anatomy.h"
#include "content/bosses/figure.h"

namespace content::bosses {
namespace {

constexpr Color kTongue = Color::Hex(0xFF6F91);

/// Jointed legs, fanned out along the right side.
Model BugLegs(int count, float knee, float reach, Color thigh, Color shin) {
  // Degrees between neighbouring legs. Taking half of count - 1 from the index centres the fan on
  // the x axis: three legs turn by -30, 0 and 30, four by -45, -15, 15 and 45.
  constexpr float kApart = 30;
  // The knee sits at 68% of the reach, so a reach of 1.9 bends at x = 1.292. Thigh and shin share
  // this point, which keeps the leg closed at the bend.
  const Vec3 joint{reach * 0.68f, knee, 0};
  // One leg is made along +x and then copied. The turn is about the y axis through the origin, so
  // hips and feet fan out together, and a shift along z has to follow it, as the scorpion does
  // with At.
  const Model leg =
      Limb({{0.4f, 1, 0}, joint}, 0.2f, 0.18f, thigh, 4) + Spike(joint, {reach, -0.1f, 0}, 0.24f, shin, 4);
  Model legs;
  for (int i = 0; i < count; ++i)
    legs += leg.Turned(0, kApart * (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)), 0);
  return legs;
}

}  // namespace

// The forelegs fill the arm slot and the hind legs the leg slot, which is what Rig::Quadruped
// expects: its walk strides both pairs by the same angle, and its idle leaves the arms still so
// that the paws stay planted.
Figure Dog() {
  constexpr Color kFur = Color::Hex(0xD9863B);
  constexpr Color kPatch = Color::Hex(0x6E3D22);
  // Made upright about the origin, with eight copies of one spike around it, and only then tilted
  // and lifted to the neck. Moving it first would swing it away from the neck as it tilts.
  const Model collar =
      Cylinder(0.95f, 0.4f, kScarlet, 8) + Spike({0, 0, 0.9f}, {0, 0, 1.45f}, 0.18f, kIvory, 4).Around(8);
  // One leg, shifted along the body by z: 0.5 for the front pair and -1.05 for the hind pair. The
  // part's point equals the limb's first joint, so change both when moving the hip.
  const auto leg = [&](float z) {
    return BodyPart{{0.68f, 1.4f, z},
                    Limb({{0.68f, 1.4f, z}, {0.8f, 0.3f, z}}, 0.42f, 0.28f, kFur) +
                        Blob({0.8f, 0.22f, z + 0.15f}, {0.38f, 0.26f, 0.48f}, kIvory, 6)};
  };
  // The two knobs at one end of a bone. Paired() puts the same two at x = -0.55, the other end of
  // the rod.
  const Model knuckles = Ball({0.55f, 0, 0.17f}, 0.25f, kIvory) + Ball({0.55f, 0, -0.17f}, 0.25f, kIvory);
  return {
      .rig = Rig::Quadruped,
      .body = {{0, 1.3f, -0.8f},
               Blob({0, 1.55f, -0.3f}, {0.92f, 0.85f, 1.35f}, kFur) +
                   Blob({0.15f, 2.05f, -0.85f}, {0.55f, 0.32f, 0.55f}, kPatch, 6) +
                   collar.Turned(35, 0, 0).At(0, 2, 0.4f)},
      .head = {{0, 2.1f, 0.5f},
               Blob({0, 2.8f, 0.75f}, {1, 0.85f, 0.85f}, kFur, 9) +
                   AngryEyes({0.42f, 3.15f, 1.32f}, 0.27f, kPatch) +
                   Blob({0.33f, 2.55f, 1.52f}, {0.45f, 0.38f, 0.42f}, kIvory, 7).Paired() +
                   Blob({0, 2.86f, 1.8f}, {0.27f, 0.18f, 0.2f}, kInk, 6) +
                   Blob({0, 2.12f, 1.8f}, {0.25f, 0.36f, 0.16f}, kTongue, 6) +
                   Limb({{0.6f, 3.3f, 0.55f}, {0.95f, 3.8f, 0.55f}, {1.4f, 3.4f, 0.85f}}, 0.38f, 0.08f,
                        kPatch, 5)
                       .Paired()},
      .arm = leg(0.5f),
      .leg = leg(-1.05f),
      .tail = {{0, 1.9f, -1.45f},
               Limb({{0, 1.9f, -1.45f}, {0, 2.4f, -1.95f}, {0, 3, -1.75f}}, 0.26f, 0.1f, kPatch, 5)},
      .muzzle = {0, 2.3f, 2},
      .height = 3.9f,
      .projectile = Rod({-0.55f, 0, 0}, {0.55f, 0, 0}, 0.16f, kIvory) + knuckles.Paired(),
  };
}

// Names no rig, so it keeps the one that Figure starts with. The pick is a part of its own in
// `held`, apart from the arm, and its position has to follow the paw if the arm is changed.
Figure MoleRat() {
  constexpr Color kHide = Color::Hex(0xA27FD0);
  constexpr Color kPink = Color::Hex(0xFFB0B8);
  // Dome, brim and lamp are made level about the origin, then tilted back by 22 degrees and set on
  // the head as one piece.
  const Model helmet = Dome(0.8f, kBrass, 9) + Cylinder(0.92f, 0.1f, kBrass, 9) +
                       Rod({0, 0.4f, 0.5f}, {0, 0.45f, 0.85f}, 0.3f, kInk, 7) +
                       Ball({0, 0.45f, 0.82f}, 0.23f, engine::kWhite);
  // The origin lies where the shaft meets the head, with 1.6 of shaft below it and 0.2 above. The
  // head is one tapering half, mirrored. The projectile first lifts all this by 0.6, so the shaft
  // runs from -1 to 0.8, then lays it along z and scales it, which leaves -0.7 to 0.56 and the
  // origin near the middle.
  const Model pick =
      Rod({0, -1.6f, 0}, {0, 0.2f, 0}, 0.11f, kWood, 5) +
      Limb({{0, 0, 0}, {0.5f, -0.05f, 0}, {1, -0.4f, 0}}, 0.22f, 0, Color::Hex(0xC5CEDC), 4).Paired();
  const Model whiskers = Spike({0.2f, 2.8f, 1.15f}, {1.15f, 3, 1.25f}, 0.06f, kInk, 3) +
                         Spike({0.2f, 2.75f, 1.15f}, {1.15f, 2.6f, 1.3f}, 0.06f, kInk, 3);
  return {
      .body = {{0, 0.5f, 0},
               Blob({0, 1.4f, 0}, {1.15f, 1.2f, 1.05f}, kHide, 10) +
                   Blob({0, 1.3f, 0.52f}, {0.78f, 0.8f, 0.62f}, kPink)},
      .head =
          {{0, 2.3f, 0.1f},
           Ball({0, 2.8f, 0.15f}, 0.82f, kHide, 8) + Blob({0, 2.72f, 0.9f}, {0.48f, 0.34f, 0.55f}, kPink, 7) +
               Ball({0, 2.88f, 1.42f}, 0.22f, kScarlet) +
               Box({0.22f, 0.6f, 0.1f}, engine::kWhite).Turned(-15, 0, 0).At(0.13f, 2.3f, 1.33f).Paired() +
               whiskers.Paired() + Eye({0.36f, 3.12f, 0.76f}, 0.21f).Paired() +
               Blob({0.92f, 3.05f, 0}, {0.34f, 0.36f, 0.14f}, kPink, 6).Paired() +
               helmet.Turned(-22, 0, 0).At(0, 3.25f, -0.02f)},
      .arm = {{0.9f, 2, 0.1f},
              Limb({{0.9f, 2, 0.1f}, {1.4f, 1.55f, 0.5f}}, 0.32f, 0.28f, kHide) +
                  Ball({1.5f, 1.45f, 0.65f}, 0.38f, kPink) +
                  Spike({1.28f, 1.4f, 0.85f}, {1.28f, 1.05f, 1.45f}, 0.13f, kIvory, 4)
                      .Repeated(3, {0.22f, 0, 0})},
      .held = pick.Turned(0, 40, -10).At(1.75f, 2.9f, 0.65f),
      .leg = {{0.55f, 0.7f, 0}, Blob({0.6f, 0.2f, 0.45f}, {0.38f, 0.22f, 0.62f}, kPink, 6)},
      .tail = {{0, 0.7f, -0.8f},
               Limb({{0, 0.7f, -0.8f}, {0.2f, 0.3f, -1.6f}, {-0.3f, 0.8f, -2.2f}}, 0.22f, 0.04f, kPink, 5)},
      .muzzle = {0.8f, 0.7f, 2.1f},
      .height = 4.1f,
      .projectile = pick.At(0, 0.6f, 0).Turned(90, 0, 0).Scaled(0.7f),
  };
}

// A crawler whose tail arches over its back: five balls climb from behind the body, and a red bulb
// with a brass sting bends forward from the top one.
Figure Scorpion() {
  constexpr Color kShell = Color::Hex(0x2F7FE8);
  constexpr Color kDark = Color::Hex(0x25429E);
  // The sting's radius runs down to 0, which makes a point. It starts inside the bulb, so its open
  // end is hidden.
  Model tail = Limb({{0, 3.75f, -0.1f}, {0, 3.65f, 0.6f}, {0, 3.1f, 0.95f}}, 0.3f, 0, kBrass, 5) +
               Ball({0, 3.75f, -0.2f}, 0.52f, kScarlet, 8);
  // Flipped once per ball below, so the colours alternate from the dark one at the root: dark,
  // shell, dark, shell, dark.
  bool dark = true;
  // Each pair is a height and a z, not an x and a y, because Ball puts a 0 in front of it: (1.4,
  // -1.35) becomes (0, 1.4, -1.35).
  for (const Vec2& at : {Vec2(1.4f, -1.35f), Vec2(2.05f, -1.65f), Vec2(2.75f, -1.6f), Vec2(3.35f, -1.25f),
                         Vec2(3.68f, -0.75f)}) {
    // Balls shrink with height, from a radius of about 0.56 at 1.4 to about 0.40 at 3.68.
    // std::exchange hands back the old flag while it stores the flipped one.
    tail += Ball({0, at}, 0.66f - 0.07f * at.x, std::exchange(dark, !dark) ? kDark : kShell);
  }
  // A whole claw about the origin, with both fingers, since Paired() here mirrors within the claw.
  // The arm turns it and moves it to the wrist, and the figure's other arm gives the second claw.
  const Model pincer =
      Blob({}, {0.5f, 0.38f, 0.55f}, kShell, 7) +
      Limb({{0.22f, 0, 0.25f}, {0.36f, 0, 0.75f}, {0.05f, 0, 1.2f}}, 0.3f, 0, kBrass, 4).Paired();
  return {
      .rig = Rig::Crawler,
      .body = {{0, 1, 0},
               Blob({0, 1.05f, -0.1f}, {0.95f, 0.6f, 0.75f}, kDark) +
                   Blob({0, 1.1f, -0.7f}, {0.8f, 0.58f, 0.65f}, kShell)},
      .head = {{0, 1.1f, 0.3f},
               Blob({0, 1.2f, 0.6f}, {0.8f, 0.6f, 0.65f}, kShell) + AngryEyes({0.33f, 1.62f, 0.98f}, 0.28f) +
                   Teeth({0, 1.1f, 1.2f}, 2, 0.5f, 0.4f)},
      .arm = {{0.6f, 1.1f, 0.5f},
              Limb({{0.6f, 1.1f, 0.5f}, {1.4f, 1.3f, 0.8f}}, 0.22f, 0.22f, kDark, 5) +
                  pincer.Turned(-25, -10, 0).At(1.4f, 1.45f, 1.15f)},
      .leg = {{0, 1, -0.4f}, BugLegs(3, 1.35f, 1.9f, kDark, kShell).At(0, 0, -0.45f)},
      .tail = {{0, 1.2f, -1.1f}, tail},
      .muzzle = {0, 1.8f, 2},
      .height = 4.2f,
      .projectile = Ball({}, 0.35f, kScarlet) + Spike({}, {0, 0, 1}, 0.25f, kBrass),
  };
}

Figure Spider() {
  constexpr Color kVelvet = Color::Hex(0x45306B);
  constexpr Color kBand = Color::Hex(0xFF8A1C);
  // The bands stand just outside the sphere, or they would sink into it. At a height of 0.58 the
  // sphere is about 0.99 wide from the axis and the upper band 1.03; at 0.82 it is about 0.81
  // against 0.86.
  const Model abdomen = Sphere(1.15f, kVelvet, 10) + Lathe({{1.2f, -0.15f}, {1.2f, 0.15f}}, kBand, 10) +
                        Lathe({{1.03f, 0.58f}, {0.86f, 0.82f}}, kBand, 10);
  const Model crown =
      Cylinder(0.36f, 0.2f, kBrass, 5) + Spike({0, 0, 0.26f}, {0, 0.55f, 0.42f}, 0.16f, kBrass, 3).Around(5);
  // Three bars crossed at their middles give six spokes, and a flat ring between radii 0.46 and
  // 0.56 joins them into a web.
  const Model thread = Box({0.08f, 0.08f, 1.5f}, engine::kWhite).Around(3) +
                       Lathe({{0.56f, 0}, {0.46f, 0}}, engine::kWhite, 6);
  return {
      .rig = Rig::Crawler,
      .body = {{0, 1.1f, 0}, Blob({0, 1.2f, 0}, {0.75f, 0.6f, 0.8f}, kVelvet, 7)},
      .head = {{0, 1.3f, 0.4f},
               Blob({0, 1.6f, 0.85f}, {0.85f, 0.72f, 0.72f}, kVelvet.Shaded(1.5f), 9) +
                   Eye({0.3f, 1.8f, 1.38f}, 0.29f).Paired() +
                   Ball({0.66f, 1.98f, 1.15f}, 0.16f, kScarlet, 5).Paired() +
                   Ball({0.2f, 2.2f, 1.2f}, 0.13f, kScarlet, 5).Paired() + crown.At(0, 2.38f, 0.7f)},
      .arm = {{0.35f, 1.3f, 1.3f},
              Limb({{0.35f, 1.3f, 1.3f}, {0.5f, 1, 1.7f}, {0.2f, 0.5f, 1.8f}}, 0.22f, 0, kIvory, 5)},
      .leg = {{0, 1, 0}, BugLegs(4, 2.2f, 2.3f, kVelvet, kBand)},
      .tail = {{0, 1.4f, -0.4f}, abdomen.Scaled({1, 1.12f, 1}).Turned(-55, 0, 0).At(0, 2.35f, -1.05f)},
      .muzzle = {0, 1.4f, 2},
      .height = 4,
      .projectile = thread,
  };
}

// Three leaning segments are stacked as the body, with the head as a separate part above. The
// rocks sit in the leg slot, so they are mirrored to the left and the crawler's walk makes the
// soil stir around the worm.
Figure Worm() {
  constexpr Color kFlesh = Color::Hex(0xF5679B);
  constexpr Color kRing = Color::Hex(0xFFC2A8);
  constexpr Color kSoil = Color::Hex(0x7D5236);
  // A squashed ball, a ring and a brass thorn at the back, all sized by the radius. The lean is
  // applied about the segment's own centre, before the move to its place.
  const auto segment = [&](Vec3 at, float radius, float lean) {
    return (Blob({}, {radius, radius * 0.72f, radius}, kFlesh) +
            Cylinder(radius * 0.86f, 0.2f, kRing, 8).At(0, 0.38f, 0) +
            Spike({0, 0, -radius * 0.85f}, {0, 0.3f, -radius - 0.5f}, 0.24f, kBrass, 4))
        .Turned(lean, 0, 0)
        .At(at);
  };
  // The mouth opens upwards here, and the head turns it by 78 degrees to face forward. The dark
  // throat starts at the rim's last point, (0.62, 0.16), so no gap shows between them; seven teeth
  // lean inwards from there.
  const Model maw = Lathe({{0.7f, -0.35f}, {0.82f, 0.05f}, {0.62f, 0.16f}}, kRing, 9) +
                    Lathe({{0.62f, 0.16f}, {0, 0.08f}}, Color::Hex(0x5A1030), 9) +
                    Spike({0, 0.16f, 0.6f}, {0, 0.36f, 0.2f}, 0.16f, kIvory, 3).Around(7);
  return {
      .rig = Rig::Crawler,
      .body = {{},
               segment({0, 0.45f, 0.3f}, 0.88f, -12) + segment({0, 1.25f, 0.1f}, 0.84f, -12) +
                   segment({0, 2.05f, 0.02f}, 0.8f, 5)},
      .head = {{0, 2.3f, 0},
               Ball({0, 3.05f, 0.25f}, 1, kFlesh, 9) + maw.Turned(78, 0, 0).At(0, 3.1f, 1.16f) +
                   AngryEyes({0.45f, 4, 0.5f}, 0.3f)},
      .leg = {{0, 0, 0.3f},
              Rock({1, 0.15f, 0.3f}, {0.5f, 0.4f, 0.55f}, kSoil) +
                  Rock({0.5f, 0.1f, 1.15f}, {0.52f, 0.32f, 0.4f}, kSoil.Shaded(1.2f)) +
                  Rock({0.6f, 0.1f, -0.6f}, {0.5f, 0.3f, 0.5f}, kSoil.Shaded(0.85f))},
      .tail = {{0, 0.1f, -0.2f},
               Limb({{0, 0.1f, -0.2f}, {0, 0.3f, -1.2f}, {0.1f, 0.9f, -1.8f}, {0.4f, 1.7f, -2}}, 0.65f, 0.08f,
                    kFlesh, 7)},
      .muzzle = {0, 2.4f, 2.2f},
      .height = 4.3f,
      .projectile = Blob({}, {0.45f, 0.45f, 0.65f}, Color::Hex(0xA6F03A)),
  };
}

}  // namespace content::bosses
