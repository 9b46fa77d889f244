/*
 * Models five enemies from simple solids, one function for each. The parts are modelled where they
 * sit in the standing figure, with their pivots in the same coordinates, because AddSkeleton takes
 * the pivot off again when it hangs a part on its joint. Arms and legs are built on the +x side
 * alone and mirrored there. Pieces that serve twice, such as a weapon that is also thrown, are
 * built about the origin first and then placed.
 */
#include "content/bosses/anatomy.h"
#include "content/bosses/figure.h"

namespace content::bosses {
namespace {

/// Leans back, like all faces, since it is seen from above.
Model Skull(Vec3 at, float size) {
  // The half-width is 1 here, so `size` becomes the half-width of the finished skull. The gaps
  // between the teeth lie at x = -0.25, 0 and 0.25.
  const Model skull = Blob({}, {1, 0.92f, 0.95f}, kIvory, 9) +
                      Box({1, 0.55f, 0.8f}, kIvory).At(0, -0.8f, 0.4f) +
                      Blob({0.4f, 0, 0.72f}, {0.32f, 0.35f, 0.25f}, kInk, 6).Paired() +
                      Gable({0.26f, 0.26f, 0.2f}, kInk).At(0, -0.4f, 0.82f) +
                      Box({0.07f, 0.36f, 0.1f}, kInk).At(-0.25f, -0.88f, 0.78f).Repeated(3, {0.25f, 0, 0});
  // Turning comes before moving: the skull tilts about its own centre, whereas after At it would
  // swing about the figure's origin and leave the neck.
  return skull.Turned(-20, 0, 0).Scaled(size).At(at);
}

/// A gown from its hem up to the neck.
Model Robe(float hem, float neck, float radius, Color color) {
  // The profile lists radius and height from bottom to top, with radius 0 at both ends to close
  // the gown. Hem 0.6, neck 2.3 and radius 0.95 give 0.646 at height 1.45, 0.589 at 2.0 and the
  // tip at 2.4. The neck must be more than 0.6 above the hem, or the middle point rises past the
  // next one.
  return Lathe({{0, hem},
                {radius, hem},
                {radius * 0.68f, (hem + neck) / 2},
                {radius * 0.62f, neck - 0.3f},
                {0, neck + 0.1f}},
               color, 9);
}

Model Sleeve(Vec3 shoulder, Vec3 hand, Color cloth, Color skin) {
  // The cloth ends at 70% of the way, so the hand shows beyond the cuff.
  return Limb({shoulder, glm::mix(shoulder, hand, 0.7f)}, 0.26f, 0.4f, cloth) + Ball(hand, 0.26f, skin);
}

/// Rags that hang from a circle.
Model Tatters(float height, float radius, Color color) {
  // The drop of 0.85 is fixed while the spread follows the radius, so `height` alone decides how
  // low the tips hang: 0.85 lets them just reach the ground, 1.15 leaves them 0.3 above it.
  return Spike({0, height, radius * 0.7f}, {0, height - 0.85f, radius * 1.2f}, radius * 0.4f, color, 4)
      .Around(7);
}

}  // namespace

Figure Imp() {
  constexpr Color kWine = Color::Hex(0x7A1F52);
  const Model wing =
      Prism(
          {{0, 0}, {0.35f, 0.9f}, {1.1f, 1.5f}, {1.9f, 0.45f}, {1.35f, 0.55f}, {1.15f, -0.1f}, {0.7f, 0.2f}},
          0.12f, kWine)
          .Turned(-25, 12, 0)
          .At(0.3f, 1.8f, -0.45f);
  const Model prong = Limb({{0, 0, 0}, {0.36f, 0.15f, 0}, {0.4f, 0.95f, 0}}, 0.16f, 0, kBrass, 4);
  // The origin is where the prongs meet the shaft. Held at y = 2.9, the shaft of 2.5 runs down to
  // 0.4 and passes the fist at 1.6.
  const Model trident =
      prong.Paired() + Spike({}, {0, 1.15f, 0}, 0.14f, kBrass, 4) + Rod({}, {0, -2.5f, 0}, 0.09f, kInk, 5);
  // The trident points up along y, so the projectile is turned by 90 degrees about x to fly with
  // its prongs first.
  return {
      .body = {{0, 0.9f, 0},
               Blob({0, 1.5f, 0}, {0.75f, 0.8f, 0.68f}, kScarlet) +
                   Blob({0, 1.4f, 0.33f}, {0.5f, 0.52f, 0.42f}, kFire, 6) + wing.Paired()},
      .head = {{0, 2.2f, 0},
               Blob({0, 2.8f, 0.1f}, {0.95f, 0.8f, 0.8f}, kScarlet, 10) +
                   AngryEyes({0.36f, 3.05f, 0.68f}, 0.27f, kInk, kFireCore) +
                   Blob({0, 2.56f, 0.72f}, {0.52f, 0.2f, 0.22f}, kInk, 6) +
                   Teeth({0, 2.68f, 0.9f}, 3, 0.66f, 0.24f) +
                   Limb({{0.5f, 3.3f, 0}, {0.95f, 3.75f, 0}, {0.65f, 4.35f, 0.1f}}, 0.28f, 0, kIvory, 5)
                       .Paired() +
                   Spike({0.8f, 2.8f, 0.1f}, {1.45f, 3.1f, 0}, 0.24f, kScarlet, 4).Paired()},
      .arm = {{0.6f, 1.95f, 0},
              Limb({{0.6f, 1.95f, 0}, {1.1f, 1.55f, 0.1f}, {1.35f, 1.6f, 0.6f}}, 0.2f, 0.18f, kScarlet, 5) +
                  Ball({1.35f, 1.6f, 0.65f}, 0.27f, kScarlet)},
      .held = trident.At(1.4f, 2.9f, 0.75f),
      .leg = {{0.38f, 1, 0},
              Limb({{0.38f, 1, 0}, {0.5f, 0.3f, 0.05f}}, 0.32f, 0.2f, kWine) +
                  Taper(0.33f, 0.22f, 0.32f, kInk, 6).At(0.5f, 0.16f, 0.1f)},
      .tail = {{0, 1.1f, -0.5f},
               Limb({{0, 1.1f, -0.5f}, {0, 0.75f, -1.3f}, {0, 1.4f, -1.8f}}, 0.15f, 0.1f, kScarlet, 4) +
                   Spike({0, 1.35f, -1.8f}, {0, 2, -2}, 0.33f, kWine, 4)},
      .muzzle = {0.8f, 1.8f, 2},
      .height = 4.3f,
      .projectile = trident.Turned(90, 0, 0).Scaled(0.6f),
  };
}

Figure SkeletonMage() {
  constexpr Color kPurple = Color::Hex(0x7B3FE0);
  constexpr Color kVenom = Color::Hex(0x6BFF6B);
  const Model hat = Lathe({{0, 0}, {1.1f, 0}, {0.55f, 0.2f}}, kPurple, 10) +
                    Lathe({{0.62f, 0.15f}, {0.52f, 0.42f}}, kBrass, 8) +
                    Limb({{0, 0.4f, 0}, {0.05f, 1.1f, 0}, {-0.6f, 1.55f, 0}}, 0.52f, 0, kPurple, 8);
  const Model claw = Limb({{0, 0, 0}, {0, 0.25f, 0.42f}, {0, 0.8f, 0.35f}}, 0.13f, 0, kIvory, 4).Around(3);
  // The eyes are placed in the figure's coordinates, not in the skull's: a socket lands near
  // (0.30, 2.98, 0.65), and the eye sits at its front, at z = 0.82. Whoever moves, tilts or
  // resizes the skull must move them too.
  return {
      .body = {{0, 0.7f, 0},
               Robe(0.6f, 2.3f, 0.95f, kPurple) + Lathe({{1, 0.58f}, {0.92f, 0.8f}}, kBrass, 9) +
                   Blob({0, 1.65f, 0.42f}, {0.4f, 0.55f, 0.28f}, kInk, 6) +
                   Box({0.62f, 0.11f, 0.2f}, kIvory).At(0, 1.4f, 0.66f).Repeated(3, {0, 0.22f, -0.02f})},
      .head = {{0, 2.2f, 0},
               Skull({0, 2.8f, 0.15f}, 0.74f) + Ball({0.29f, 3.02f, 0.82f}, 0.1f, kVenom, 4).Paired() +
                   hat.Turned(-32, 0, 0).At(0, 3.25f, -0.15f)},
      .arm = {{0.55f, 2, 0}, Sleeve({0.55f, 2, 0}, {1.3f, 1.6f, 0.5f}, kPurple, kIvory)},
      .held = Rod({1.4f, 0.3f, 0.6f}, {1.4f, 3, 0.6f}, 0.1f, kWood, 5) + claw.At(1.4f, 2.95f, 0.6f) +
              Ball({1.4f, 3.42f, 0.6f}, 0.38f, kVenom, 8),
      .leg = {{0.35f, 0.8f, 0},
              Rod({0.35f, 0.8f, 0}, {0.38f, 0.1f, 0}, 0.12f, kIvory, 5) +
                  Blob({0.4f, 0.14f, 0.3f}, {0.25f, 0.16f, 0.5f}, kIvory, 6)},
      .muzzle = {0.8f, 1.8f, 2},
      .height = 4.5f,
      .projectile = Skull({}, 0.5f),
  };
}

Figure FireMage() {
  constexpr Color kCrimson = Color::Hex(0xD2283C);
  const Model collar =
      Prism({{0, 0}, {0.7f, -0.1f}, {1.35f, 1.05f}, {0, 0.6f}}, 0.14f, kBrass).Turned(-25, -20, 0);
  const Model face = GlaringEyes({0.3f, 0.22f, 0.62f}, 0.45f, kInk) +
                     Blob({0, -0.25f, 0.62f}, {0.3f, 0.13f, 0.15f}, kCrimson, 5);
  const Model head = Flame({}, 0.75f) + face;
  // The flames over the hands belong to the arm, not to `held`, so both hands get one. The
  // projectile's turn by -60 degrees lays the flame backwards along -z and tips the face up, to be
  // seen from above.
  return {
      .rig = Rig::Floater,
      .body = {{0, 1.4f, 0},
               Robe(0.7f, 2.4f, 1.1f, kCrimson) + Lathe({{1.16f, 0.68f}, {1.04f, 0.95f}}, kBrass, 9) +
                   Tatters(0.85f, 0.9f, kFire) + collar.At(0, 2.25f, -0.6f).Paired() +
                   Cylinder(0.8f, 0.22f, kInk, 9).At(0, 1.55f, 0) +
                   Crystal({0, 1.25f, 0.8f}, {0, 1.9f, 0.78f}, 0.24f, kBrass)},
      .head = {{0, 2.5f, 0}, head.At(0, 3.05f, 0.1f)},
      .arm = {{0.6f, 2.1f, 0},
              Sleeve({0.6f, 2.1f, 0}, {1.5f, 1.75f, 0.5f}, kCrimson, kBrass) +
                  Flame({1.6f, 2.25f, 0.6f}, 0.27f)},
      .muzzle = {0, 2.9f, 0.8f},
      .height = 4.5f,
      .projectile = head.Turned(-60, 0, 0).Scaled(0.8f),
  };
}

Figure Shadow() {
  constexpr Color kGloom = Color::Hex(0x3B2778);
  constexpr Color kGlow = Color::Hex(0xF055FF);
  const Model antler =
      Limb({{0.6f, 3.1f, -0.1f}, {1.3f, 3.6f, -0.2f}, {1.15f, 4.5f, -0.2f}}, 0.34f, 0, kGlow, 5) +
      Spike({1.2f, 3.55f, -0.2f}, {1.9f, 3.85f, -0.2f}, 0.17f, kGlow, 4);
  const Model talon = Limb({{0, 0, 0.2f}, {0, -0.1f, 0.65f}, {0, -0.6f, 0.85f}}, 0.18f, 0, kGlow, 4);
  const Model hand = Ball({}, 0.44f, kGloom) + talon + talon.Turned(0, 45, 0).Paired();
  // Mouth, teeth and antlers belong to the body and the head is just the eye, so the head joint
  // moves the eye without the face. The arm is a hand without a limb, about 1.3 from its pivot,
  // and swings in an arc of that radius.
  return {
      .rig = Rig::Floater,
      .body = {{0, 2, 0},
               Blob({0, 2.35f, 0}, {1.15f, 1.15f, 1.05f}, kGloom, 10) + Tatters(1.75f, 0.95f, kGloom) +
                   antler.Paired() + Blob({0, 2.05f, 0.85f}, {0.72f, 0.3f, 0.25f}, kGlow, 6) +
                   Teeth({0, 2.26f, 1.06f}, 4, 1, 0.36f)},
      .head = {{0, 2.4f, 0}, Eye({0, 2.88f, 0.62f}, 0.55f, kFireCore)},
      .arm = {{0.9f, 2.6f, 0}, hand.At(1.7f, 1.7f, 0.45f)},
      .tail = {{0, 1.5f, 0}, Limb({{0, 1.5f, -0.1f}, {0, 0.7f, -0.5f}, {0, 0.5f, -1.6f}}, 0.65f, 0, kGloom)},
      .muzzle = {0, 2.4f, 1.6f},
      .height = 4.4f,
      .projectile = Ball({}, 0.5f, kGloom, 8) + Torus(0.6f, 0.18f, kGlow, 8),
  };
}

Figure Wraith() {
  constexpr Color kShroud = Color::Hex(0x1FA6A8);
  constexpr Color kDeep = Color::Hex(0x1D5A7A);
  constexpr Color kSteel = Color::Hex(0xB9C8E0);
  // Both pieces share the edge at x = -0.9, so a change to it must be made in both.
  const Model blade = Prism({{0.15f, 0.3f}, {0.15f, -0.35f}, {-0.9f, -0.1f}, {-0.9f, 0.45f}}, 0.1f, kSteel) +
                      Prism({{-0.9f, 0.45f}, {-0.9f, -0.1f}, {-2.1f, -0.4f}}, 0.1f, kSteel);
  // The blade reaches from x = -2.1 to 0.15. Shifting it by 1 nearly centres it, at -1.1 to 1.15,
  // which keeps the projectile on its line of flight once it is laid flat.
  return {
      .rig = Rig::Floater,
      .body = {{0, 1.6f, 0},
               Robe(1, 2.5f, 0.95f, kDeep) + Tatters(1.15f, 0.9f, kDeep) + Tatters(2.35f, 0.85f, kShroud)},
      .head = {{0, 2.4f, 0},
               Ball({0, 2.95f, 0}, 0.82f, kShroud, 9) +
                   Limb({{0, 3.2f, -0.15f}, {0, 3.8f, -0.6f}, {0, 3.6f, -1.4f}}, 0.6f, 0, kShroud) +
                   Blob({}, {0.62f, 0.62f, 0.36f}, kInk).Turned(-25, 0, 0).At(0, 3.1f, 0.52f) +
                   GlaringEyes({0.26f, 3.27f, 0.76f}, 0.36f, Color::Hex(0x6BFFF0))},
      .arm = {{0.6f, 2.2f, 0}, Sleeve({0.6f, 2.2f, 0}, {1.4f, 1.85f, 0.5f}, kShroud, kIvory)},
      .held = Rod({1.35f, 0.6f, 0.75f}, {1.6f, 4.3f, 0.1f}, 0.11f, kWood, 5) +
              blade.Turned(-25, 0, -8).At(1.6f, 4.2f, 0.1f),
      .tail = {{0, 1.2f, 0}, Limb({{0, 1.2f, 0}, {0, 0.5f, -0.5f}, {0, 0.6f, -1.7f}}, 0.55f, 0, kShroud)},
      .muzzle = {0.6f, 1.6f, 2.2f},
      .height = 4.5f,
      .projectile = blade.At(1, 0, 0).Turned(90, 0, 0).Scaled(0.7f),
  };
}

}  // namespace content::bosses
