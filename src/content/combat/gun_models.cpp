/*
 * Models the housings and barrels of guns from simple solids and shares the finished meshes by
 * name. Housings stand on y = 0, while barrels are modelled along +y and turned to +x only when
 * their mesh is made. The public mesh functions put every choice that changes the shape or paint
 * into the shared name, so guns of equal design use one mesh.
 */
#include "content/combat/gun_models.h"

namespace content {
namespace {

constexpr Color kIron = Color::Hex(0x3B4058);
constexpr Color kBore = Color::Hex(0x191626);
constexpr Color kSteel = Color::Hex(0xC9D2E0);
constexpr Color kBrass = Color::Hex(0xFFC83D);
constexpr Color kIvory = Color::Hex(0xFFF8EC);
constexpr Color kWarhead = Color::Hex(0xF2402F);
constexpr Color kPlasma = Color::Hex(0x5CF6FF);
constexpr int kSides = 8;

/// By `GunColor`.
constexpr Color kPaints[] = {Color::Hex(0xF0483C), Color::Hex(0x58C93E), Color::Hex(0x3D9BFF),
                             Color::Hex(0xFF9426), Color::Hex(0xF060C0), Color::Hex(0xDDE3EE)};

Model Housing(GunHousing housing, Color paint) {
  const Model turntable = Taper(0.62f, 0.52f, 0.26f, kIron, kSides).At(0, 0.13f, 0);
  switch (housing) {
    case GunHousing::Dome:
      return turntable + Lathe({{0.6f, 0.24f}, {0.64f, 0.6f}, {0.46f, 0.95f}, {0, 1.1f}}, paint, kSides) +
             Cone(0.2f, 0.16f, kBrass, 6).At(-0.05f, 1.14f, 0);
    case GunHousing::Wedge:
      return turntable +
             Prism({{-0.7f, 0.26f}, {-0.6f, 1.02f}, {0.2f, 1.02f}, {0.68f, 0.6f}, {0.6f, 0.26f}}, 1.24f,
                   paint) +
             Cylinder(0.26f, 0.14f, kIvory, 6).At(-0.22f, 1.08f, 0);
    case GunHousing::Rack:
      // The ivory strap is 0.04 higher and deeper than the box, so it stands out by 0.02 on each
      // side instead of flickering in the same plane.
      return turntable + BevelledBox({1.15f, 1.0f, 1.28f}, paint, 0.12f).At(-0.1f, 0.7f, 0) +
             Box({0.26f, 1.04f, 1.32f}, kIvory).At(-0.1f, 0.7f, 0);
    case GunHousing::Bastion:
      return turntable +
             Lathe({{0.66f, 0.24f}, {0.78f, 0.55f}, {0.6f, 1.0f}, {0, 1.0f}}, paint, 6).Faceted() +
             Box({0.9f, 0.62f, 0.16f}, kBrass).At(-0.08f, 0.62f, 0.68f) +
             Box({0.9f, 0.62f, 0.16f}, kBrass).At(-0.08f, 0.62f, -0.68f) +
             Taper(0.34f, 0.22f, 0.28f, kIvory, 6).At(-0.1f, 1.14f, 0);
  }
  return turntable;
}

Model Band(float height, float radius, float length, Color color) {
  return Cylinder(radius, length, color, 6).At(0, height, 0);
}

/// Along +y.
Model Barrel(GunWeapon weapon) {
  // The cannon and the gatling end exactly at kMuzzleReach, where guns put the muzzle. Change that
  // constant and their mouths move with it.
  constexpr float kEnd = kMuzzleReach;
  switch (weapon) {
    case GunWeapon::Cannon:
      // Lathe gives a model one colour, so the barrel, its brass ring and the dark bore are
      // separate profiles. The bore is a disc that closes the ring's open middle.
      return Lathe({{0.27f, 0.1f}, {0.2f, kEnd - 0.26f}}, kIron, kSides) +
             Lathe({{0, kEnd - 0.28f}, {0.28f, kEnd - 0.28f}, {0.28f, kEnd}, {0.18f, kEnd}}, kBrass, kSides) +
             Lathe({{0.18f, kEnd}, {0, kEnd}}, kBore, kSides);
    case GunWeapon::Gatling:
      return Lathe({{0.11f, 0.3f}, {0.11f, kEnd}, {0, kEnd}}, kSteel, 4).At(0.2f, 0, 0).Around(4) +
             Band(0.6f, 0.38f, 0.36f, kIron) + Band(kEnd - 0.26f, 0.37f, 0.16f, kIron);
    case GunWeapon::Missile:
      return Missile(kEnd - 0.15f, 0.25f).At(0, 0.05f, 0);
    case GunWeapon::Coil:
      return Lathe({{0.24f, 0.1f}, {0.15f, kEnd - 0.3f}}, kIron, 6) + Band(0.8f, 0.31f, 0.14f, kPlasma) +
             Band(1.08f, 0.27f, 0.14f, kPlasma) + Sphere(0.22f, kPlasma, 6).At(0, kEnd - 0.15f, 0);
  }
  return {};
}

}  // namespace

engine::MeshPtr HousingMesh(GunHousing housing, GunColor color) {
  // The colour's value is an index into kPaints, so the paints must keep the order of GunColor,
  // and a new colour needs a paint.
  return SharedMesh("gun housing " + engine::EnumName(housing) + engine::EnumName(color),
                    [=] { return Housing(housing, kPaints[static_cast<int>(color)]); });
}

engine::MeshPtr BarrelMesh(GunWeapon weapon) {
  // A turn of -90 degrees about z carries +y to +x, the direction in which guns fire.
  return SharedMesh("gun barrel " + engine::EnumName(weapon),
                    [=] { return Barrel(weapon).Turned(0, 0, -90); });
}

// Two profiles meet at the neck because each has its own colour. A length of 1.4 puts the neck at
// 0.924 and the shoulder of the warhead at 1.19.
Model Missile(float length, float radius) {
  const float neck = length * 0.66f;
  return Lathe({{0, 0}, {radius, 0}, {radius, neck}}, kIvory, 6) +
         Lathe({{radius, neck}, {radius * 0.8f, length * 0.85f}, {0, length}}, kWarhead, 6);
}

}  // namespace content
