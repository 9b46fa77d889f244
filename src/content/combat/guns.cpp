/*
 * Turns the gun designs of the arsenal into pooled objects. A gun is a chain of root, pivot and
 * mount: the root carries the game logic, the pivot is what turns towards a target, and the mount
 * fits models that point along +x to a pivot that aims along +z. Housing, barrels and muzzles hang
 * from the mount, so its scale resizes them together.
 */
#include "content/combat/guns.h"

#include "content/catalog.h"
#include "content/combat/effects.h"
#include "content/combat/gun_models.h"
#include "content/kit/coats.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_object.h"
#include "gameplay/combat/gun_base.h"
#include "gameplay/combat/gun_shoot_animator.h"

namespace content {
namespace {

using engine::SceneObject;

constexpr float kDeckHeight = 1.15f;

/// Barrels stand side by side; four make a square.
Vec3 BarrelPlace(int index, int count) {
  // The first two barrels form the lower row at 0.47 and the other two the upper row at 0.97, each
  // row at z of -0.31 and 0.31.
  if (count == 4) return {0, kBarrelHeight + (index < 2 ? -0.15f : 0.35f), index % 2 ? 0.31f : -0.31f};
  const float spacing = count == 2 ? 0.62f : 0.46f;
  // The row is centred on z = 0: two barrels stand at -0.31 and 0.31, three at -0.46, 0 and 0.46,
  // and a single one at 0.
  return {0, kBarrelHeight, (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing};
}

/// A single barrel is a fat one.
Vec3 BarrelScale(int count) {
  const float girth = count == 1 ? 1.3f : count == 3 ? 0.85f : 1;
  // Only the girth changes. The length along x must stay 1, or the mouth would leave the muzzle
  // that AddBarrels puts at kMuzzleReach.
  return {1, girth, girth};
}

// Cannon and Coil reach the last line and share the recoil. Its amount is negative because the
// barrels point along +x and kick backwards.
void SetMotion(GunShootAnimator& animator, GunWeapon weapon) {
  const auto set = [&](GunShootAnimationType type, float amount, float seconds) {
    animator.animType = type;
    animator.animAmount = amount;
    animator.animTime = seconds;
  };
  if (weapon == GunWeapon::Gatling) return set(GunShootAnimationType::Rotate, 180, 0.3f);
  if (weapon == GunWeapon::Missile) return set(GunShootAnimationType::RocketThrow, 0.7f, 0.25f);
  set(GunShootAnimationType::Recoil, -0.4f, 0.07f);
}

void AddHousing(GunBase& gun, SceneObject& mount, const GunDesign& design) {
  engine::MeshRenderer& housing = Prop(mount, "Housing", HousingMesh(design.housing, design.color));
  gun.gunRenderers.emplace_back(housing);

  auto& variant = gun.Object().AddComponent<GunModelVariant>();
  variant.modelMeshFilters = {housing.Object().GetComponent<engine::MeshFilter>()};
  variant.currentGunColor = design.color;
  // The variants hold this housing in every colour, including the current one, so a change of
  // colour only has to swap the mesh.
  for (const auto& color : engine::kEnumMembers<GunColor>) {
    variant.gunModelVariantContainer.push_back({color.value, {HousingMesh(design.housing, color.value)}});
  }
}

// The barrel at some index has its part and its fire point at that same index in the animator's
// and the gun's lists. In gunRenderers the housing comes first, so barrels are one further on.
void AddBarrels(GunBase& gun, SceneObject& mount, const GunDesign& design) {
  auto& animator = gun.Object().AddComponent<GunShootAnimator>();
  SetMotion(animator, design.weapon);
  for (int i = 0; i < design.barrels; ++i) {
    const Vec3 place = BarrelPlace(i, design.barrels);
    engine::MeshRenderer& barrel = Prop(mount, "Barrel", BarrelMesh(design.weapon), place);
    barrel.Transform().SetLocalScale(BarrelScale(design.barrels));
    gun.gunRenderers.emplace_back(barrel);
    animator.animatableParts.emplace_back(barrel.Transform());

    // The muzzle is a child of the mount, not of the barrel, so neither the barrel's girth nor its
    // recoil moves the point that bullets leave from.
    SceneObject& muzzle = Marker(mount, "Muzzle", place + engine::kRight * kMuzzleReach);
    gun.firePoints.emplace_back(muzzle.Transform());
    gun.onShoot.Add(&AddMuzzleFlash(muzzle, design.bulletType), &engine::ParticleSystem::Play);
  }
}

void BuildGun(SceneObject& root, const GunDesign& design) {
  root.Transform().SetLocalPosition({0, kDeckHeight, 0});
  auto& gun = root.AddComponent<GunBase>();
  gun.gunType = design.gunType;
  gun.bulletType = design.bulletType;
  gun.fireRate = design.fireRate;

  SceneObject& pivot = Marker(root, "Pivot");
  gun.lookPivot = pivot.Transform();
  // The pivot aims its z axis, and the barrels recoil along x.
  SceneObject& mount = Marker(pivot, "Mount");
  // A turn of -90 degrees about y carries the models' +x to the pivot's +z.
  mount.Transform().SetLocalEulerAngles({0, -90, 0});
  // A size of 1.2 puts the mouths 1.86 from the pivot instead of 1.55; the root and the pivot keep
  // their scale.
  mount.Transform().SetLocalScale(Vec3(design.size));
  AddHousing(gun, mount, design);
  AddBarrels(gun, mount, design);
}

}  // namespace

void RegisterGuns(Catalog& catalog) {
  for (const GunDesign& design : TheArsenal().guns) {
    // The design is copied into the builder, which outlives this loop.
    const auto build = [design](SceneObject& root) { BuildGun(root, design); };
    catalog.AddPool(design.gunType, {engine::EnumName(design.gunType), build}, 0);
  }
  catalog.materials.materialContainer.push_back(
      {ItemType::Turret,
       {{MaterialInfoType::Default, {std::make_shared<engine::Material>("turret")}},
        {MaterialInfoType::Golden, {coats::Gold()}}}});
}

}  // namespace content
