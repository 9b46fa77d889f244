/*
 * Builds the cactus boss and its small follower, sharing the helpers for thorns, blossoms and
 * burrs. The helpers work about the origin, and each figure then turns and moves the result into
 * place. Both return a Figure by value and keep no state.
 */
#include "content/bosses/anatomy.h"
#include "content/bosses/figure.h"

namespace content::bosses {
namespace {

constexpr Color kGreen = Color::Hex(0x35B54A);
constexpr Color kYoungGreen = Color::Hex(0x7FDB43);
constexpr Color kPetal = Color::Hex(0xFF5FA8);

/// Thorns in a circle about the y axis, leaving the face at +z free.
Model Thorns(float radius, float height) {
  // Each thorn is rooted 0.05 inside the surface. Turns of 75 and 145 degrees, mirrored, put
  // thorns at 75, 145, -145 and -75: 70 degrees apart round the back, with 150 free in front.
  const Model thorn = Spike({0, height, radius - 0.05f}, {0, height + 0.15f, radius + 0.4f}, 0.1f, kIvory, 3);
  return (thorn.Turned(0, 75, 0) + thorn.Turned(0, 145, 0)).Paired();
}

Model Blossom(Vec3 at, float size) {
  const Model petals = Crystal({}, {0, 0.45f, 1}, 0.36f, kPetal).Around(5);
  return (petals + Cone(0.36f, 0.5f, kBrass, 5).At(0, 0.35f, 0)).Scaled(size).At(at);
}

Model Burr(float radius, Color color) {
  // Five spines circle the y axis, and the same five turned on their side make ten. Scaling comes
  // last, so spines and ball keep their proportions.
  const Model spines = Spike({0, 0, 0.7f}, {0, 0, 1.7f}, 0.3f, kIvory, 3).Around(5);
  return (Sphere(1, color, 6) + spines + spines.Turned(0, 0, 90)).Scaled(radius);
}

Model Sombrero() {
  // The profiles run from the axis out to the brim and back up to the crown. Most start where the
  // one before ends; the hat band starts at 0.58 instead of 0.5, so it stands out over the brim.
  return Lathe({{0, 0}, {1.05f, 0}, {1.35f, 0.26f}}, kBrass, 12) +
         Lathe({{1.35f, 0.26f}, {1.1f, 0.17f}}, kScarlet, 12) +
         Lathe({{1.1f, 0.17f}, {0.5f, 0.14f}}, kBrass, 12) +
         Lathe({{0.58f, 0.13f}, {0.5f, 0.4f}}, kScarlet, 8) +
         Lathe({{0.5f, 0.4f}, {0.32f, 0.9f}, {0, 1}}, kBrass, 8);
}

}  // namespace

Figure Cactus() {
  const Model moustache =
      Limb({{0.05f, 2.45f, 0.85f}, {0.5f, 2.25f, 0.85f}, {0.95f, 2.5f, 0.7f}}, 0.22f, 0, kInk, 5);
  return {
      .body = {{0, 0.7f, 0},
               Capsule(0.85f, 3.2f, kGreen, 9).At(0, 2.1f, 0) + Thorns(0.85f, 2.8f) + Thorns(0.85f, 1.9f) +
                   Cylinder(0.9f, 0.3f, kWood, 9).At(0, 1.3f, 0) +
                   Box({0.5f, 0.4f, 0.2f}, kBrass).At(0, 1.3f, 0.86f) +
                   AngryEyes({0.34f, 2.92f, 0.7f}, 0.28f) + moustache.Paired()},
      .head = {{0, 3.3f, 0}, Sombrero().Turned(-30, 0, 6).At(0, 3.55f, -0.3f)},
      .arm = {{0.75f, 1.9f, 0},
              Limb({{0.6f, 1.9f, 0}, {1.5f, 1.95f, 0}, {1.55f, 2.9f, 0.1f}}, 0.38f, 0.4f, kGreen, 7) +
                  Thorns(0.36f, 2.5f).At(1.53f, 0, 0.05f)},
      .held = Blossom({1.55f, 3.1f, 0.1f}, 0.55f),
      .leg = {{0.42f, 0.9f, 0},
              Rod({0.42f, 0.9f, 0}, {0.45f, 0.2f, 0}, 0.28f, kWood) +
                  Blob({0.47f, 0.22f, 0.22f}, {0.36f, 0.26f, 0.55f}, kWood, 6)},
      .muzzle = {0, 2.3f, 1.3f},
      .height = 4.4f,
      .projectile = Burr(0.42f, kYoungGreen),
  };
}

// The arms belong to the body's model, so the clips' arm swings do not move them.
Figure Cactling() {
  // A body and nothing else, since there can be many.
  const Model arm =
      Limb({{0.4f, 0.7f, 0}, {0.85f, 0.75f, 0}, {0.88f, 1.2f, 0}}, 0.18f, 0.18f, kYoungGreen, 4);
  return {
      .body = {{},
               Blob({0, 0.75f, 0}, {0.62f, 0.8f, 0.62f}, kYoungGreen, 7) + arm.Paired() +
                   Eye({0.23f, 1, 0.46f}, 0.21f).Paired() + Blossom({0, 1.45f, -0.1f}, 0.55f)},
      .muzzle = {0, 1, 0.7f},
      .height = 1.8f,
      .projectile = Crystal({0, 0, -0.5f}, {0, 0, 0.5f}, 0.2f, kPetal),
  };
}

}  // namespace content::bosses
