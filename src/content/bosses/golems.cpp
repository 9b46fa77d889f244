/*
 * Builds three enemies from one hulk of rocks, which takes its colours as arguments. Each function
 * gets its own copy of that figure and adds to the models of its parts, in the coordinates of the
 * standing figure. What is added to the arm appears on both sides, since the left arm is mirrored
 * from it.
 */
#include "content/bosses/anatomy.h"
#include "content/bosses/figure.h"

namespace content::bosses {
namespace {

/// A hulk of boulders, for each element to dress.
Figure Golem(Color stone, Color limbs, Color glow) {
  // The projectile stays empty here, so each golem has to set its own. The muzzle is low, at y =
  // 0.6, so attacks leave close to the ground.
  return {
      .body = {{0, 1.1f, 0},
               Rock({0, 2.2f, -0.1f}, {1.15f, 0.95f, 0.85f}, stone) +
                   Rock({0, 1.3f, 0}, {0.7f, 0.5f, 0.6f}, limbs) +
                   Crystal({0, 1.55f, 0.72f}, {0, 2.35f, 0.85f}, 0.3f, glow)},
      .head = {{0, 2.8f, 0.3f},
               BevelledBox({1.2f, 0.95f, 1}, stone, 0.2f).Turned(-15, 0, 0).At(0, 3.2f, 0.4f) +
                   Box({0.95f, 0.42f, 0.2f}, kInk).Turned(-15, 0, 0).At(0, 3.38f, 0.79f) +
                   GlaringEyes({0.25f, 3.4f, 0.84f}, 0.38f, glow) +
                   BevelledBox({1.15f, 0.35f, 0.6f}, limbs, 0.1f).At(0, 2.85f, 0.8f)},
      .arm = {{1.25f, 2.7f, 0},
              Rock({1.3f, 2.75f, 0}, {0.6f, 0.55f, 0.62f}, stone) +
                  Rock({1.5f, 1.95f, 0.1f}, {0.36f, 0.5f, 0.38f}, limbs) +
                  Rock({1.55f, 1.15f, 0.35f}, {0.58f, 0.62f, 0.62f}, stone)},
      .leg = {{0.5f, 1.1f, 0},
              Rock({0.52f, 0.75f, 0}, {0.34f, 0.45f, 0.36f}, limbs) +
                  Rock({0.58f, 0.28f, 0.15f}, {0.46f, 0.3f, 0.6f}, stone)},
      .muzzle = {0, 0.6f, 2},
      .height = 4.4f,
  };
}

}  // namespace

Figure EarthGolem() {
  constexpr Color kStone = Color::Hex(0xE0AE6A);
  constexpr Color kMoss = Color::Hex(0x2E8F3E);
  Figure golem = Golem(kStone, Color::Hex(0x76502F), Color::Hex(0xC6FF4A));
  golem.body.model += Limb({{-0.45f, 2.8f, -0.5f}, {-0.7f, 3.8f, -0.7f}}, 0.22f, 0.15f, kWood) +
                      Rock({-0.75f, 4.1f, -0.7f}, {0.75f, 0.5f, 0.7f}, kMoss) +
                      Rock({-0.1f, 3.95f, -0.8f}, {0.45f, 0.35f, 0.45f}, kMoss.Shaded(1.3f)) +
                      Ball({-0.85f, 4.35f, -0.15f}, 0.16f, kScarlet, 5);
  golem.arm.model += Rock({1.3f, 3.08f, 0}, {0.54f, 0.28f, 0.56f}, kMoss);
  // This mushroom stands on the shoulder, not in the hand. As `held` it grows on the right side
  // alone, where the arm's model would repeat it on the left; its stem starts at 3.2, sunk into
  // the moss that reaches 3.36.
  golem.held = Rod({1.4f, 3.2f, 0.1f}, {1.45f, 3.65f, 0.1f}, 0.13f, kIvory) +
               Dome(0.38f, kScarlet, 7).At(1.45f, 3.6f, 0.1f);
  golem.projectile = Rock({}, Vec3(0.6f), kStone);
  return golem;
}

Figure FireGolem() {
  constexpr Color kBasalt = Color::Hex(0x4A3A48);
  Figure golem = Golem(kBasalt, Color::Hex(0xFF5A1A), kFireCore);
  golem.head.model +=
      Limb({{0.5f, 3.45f, 0.3f}, {0.9f, 3.75f, 0.5f}, {0.7f, 4.35f, 0.7f}}, 0.24f, 0, kIvory, 5).Paired();
  golem.arm.model +=
      Flame({1.42f, 3.35f, -0.1f}, 0.45f) + Cylinder(0.58f, 0.2f, kFire, 6).At(1.55f, 1.55f, 0.3f);
  golem.body.model += Flame({0, 3.1f, -0.7f}, 0.6f);
  // The flame points up along y, and the turn by -90 degrees lays it along -z, so it trails behind
  // the flying rock.
  golem.projectile = Rock({}, Vec3(0.55f), kBasalt) + Flame({}, 0.5f).Turned(-90, 0, 0).At(0, 0, -0.3f);
  return golem;
}

Figure IceGolem() {
  constexpr Color kIce = Color::Hex(0x58B8F5);
  constexpr Color kFrost = Color::Hex(0xC9F6FF);
  Figure golem = Golem(kIce, Color::Hex(0x2F5FD0), engine::kWhite);
  // The middle crystal stands at x = 0 and is left out of the pairing, which would put a second
  // one in the same place.
  golem.body.model += Crystal({0, 2.4f, -0.5f}, {0, 4.7f, -0.9f}, 0.42f, kFrost) +
                      Crystal({0.3f, 2.4f, -0.5f}, {1, 4.3f, -0.8f}, 0.34f, kIce).Paired();
  golem.head.model += Teeth({0, 2.75f, 1}, 3, 0.9f, 0.55f);
  golem.arm.model += Crystal({1.25f, 2.8f, 0}, {2.05f, 3.9f, 0}, 0.3f, kFrost) +
                     Crystal({1.5f, 1.15f, 0.5f}, {1.7f, 0.9f, 1.6f}, 0.3f, kFrost);
  golem.projectile = Crystal({0, 0, -0.8f}, {0, 0, 0.8f}, 0.35f, kFrost);
  return golem;
}

}  // namespace content::bosses
