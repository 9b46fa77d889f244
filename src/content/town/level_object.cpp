/*
 * Turns a level file into a live scene. BuildLevel plans the town first, then adds lighting,
 * scenery, buildings, rails and bosses below the root, using the plan's positions. The level
 * controller gathers markers for the camera, the helicopter and the outline on the way. Wagons and
 * bosses wait for the rail system's onInitialized event, so the rails must exist before those
 * handlers are added.
 */
#include "content/town/level_object.h"

#include "content/bosses/bosses.h"
#include "content/town/scenery.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "gameplay/buildings/building_controller.h"
#include "gameplay/buildings/buildings_manager.h"
#include "gameplay/buildings/shatter.h"
#include "gameplay/combat/helicopter.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/rails/path_node.h"
#include "gameplay/rails/point.h"
#include "gameplay/rails/rail.h"
#include "gameplay/rails/rail_system.h"
#include "gameplay/train/gun_lock_trigger.h"
#include "gameplay/train/wagon_manager.h"

namespace content::town {
namespace {

using engine::Ref;
using engine::SceneObject;

void Light(const TownPlan& town) {
  constexpr float kShadowMargin = 14;
  const float reach = town.track.Radius() + kShadowMargin;
  engine::Lighting& lighting = engine::WorldLighting();
  lighting.sunColor = town.theme.sun;
  lighting.skyColor = town.theme.sky;
  // The box covers the track plus a margin on every side and ends at the town's height; it starts
  // one unit below the ground.
  lighting.shadowArea = {{-reach, -1, -reach}, {reach, town.Height(), reach}};
}

void AddScenery(SceneObject& root, const Scenery& scenery) {
  constexpr float kGroundDepth = 4;
  // In parcels, since most of it is out of view, and far from the shadows that have to be redrawn.
  constexpr float kParcelSide = 16;
  for (const Model& parcel : scenery.standing.Parcels(kParcelSide)) Prop(root, "Scenery", parcel.ToMesh());
  engine::MeshRenderer& ground = Prop(root, "Ground", scenery.flat.ToMesh());
  ground.castShadows = false;
  // The box is 4 thick with its middle at -2, which puts its top exactly at height 0.
  auto& collider = ground.Object().AddComponent<engine::BoxCollider>();
  collider.size = {kGroundReach, kGroundDepth, kGroundReach};
  collider.center = {0, -kGroundDepth / 2, 0};
}

void AddGunZone(SceneObject& rail, const Track& track, int node, GunLockType type) {
  SceneObject& zone = Marker(rail, engine::EnumName(type), Lifted(track.Node(node), 1.5f));
  // Turned with the track, so the thin side of the box, 0.6, lies along the way and its width of 2
  // across it.
  zone.Transform().SetLocalEulerAngles({0, track.Yaw(node), 0});
  auto& collider = zone.AddComponent<engine::BoxCollider>();
  // Centred 1.5 up, the box spans heights from 0.2 to 2.8.
  collider.size = {2, 2.6f, 0.6f};
  collider.SetTrigger(true);
  zone.AddComponent<GunLockTrigger>().gunLockType = type;
}

RailSystem& AddRails(LevelController& level, const TownPlan& town) {
  // A car touches a zone with its nose, so the zone that frees its gun lies this far beyond the tunnel.
  constexpr int kNodesToLeave = 3;
  const Track& track = town.track;
  auto& system = Marker(level.Object(), "RailSystem").AddComponent<RailSystem>();
  SceneObject& rail = Marker(system.Object(), "Rail");
  rail.AddComponent<Rail>();

  SceneObject& path = Marker(rail, "Path");
  std::vector<Ref<PathNode>> nodes;
  // Runs up to and including NodeCount, so the path holds one marker more than the track counts
  // nodes.
  for (int i = 0; i <= track.NodeCount(); ++i) {
    nodes.emplace_back(
        Marker(path, "Node", Lifted(track.Node(i), Track::kRailHeight)).AddComponent<PathNode>());
  }
  // A second pass, so that the whole path exists before a node looks for its neighbours.
  for (const auto& node : nodes) {
    node->FillNeighbours();
    level.outline.emplace_back(node->Transform());
  }

  for (const Vec2& point : town.freePoints) {
    Marker(rail, "Point", Lifted(point)).AddComponent<Point>().pointTypes = {PointType::Spawn,
                                                                             PointType::Path};
  }
  for (const Track::Tunnel& tunnel : track.Tunnels()) {
    AddGunZone(rail, track, tunnel.entrance, GunLockType::LockTheGun);
    AddGunZone(rail, track, tunnel.exit + kNodesToLeave, GunLockType::UnlockTheGun);
  }
  return system;
}

// The bit for a face as numbered in CoveredFace: face 3 gives 8. Six faces fit in the eight bits.
std::uint8_t FaceBit(int face) { return static_cast<std::uint8_t>(1 << face); }

// The mesh depends on the shape alone; colour goes into a property block, and size and rotation
// into the transform. Faces that FindCoveredFaces found are hidden from the start.
Shatter& AddPiece(SceneObject& building, const Piece& piece) {
  engine::MeshRenderer& renderer = Prop(building, "Piece", PieceMesh(piece.shape), piece.position);
  engine::PropertyBlock look;
  look.color = piece.color;
  renderer.SetPropertyBlock(std::move(look));
  for (const CoveredFace& covered : piece.covered) renderer.hiddenFaces |= FaceBit(covered.face);
  SceneObject& object = renderer.Object();
  object.Transform().SetLocalRotation(piece.rotation);
  object.Transform().SetLocalScale(piece.size);
  object.AddComponent<engine::BoxCollider>();
  return object.AddComponent<Shatter>();
}

void AddBuilding(SceneObject& parent, const BuildingPlan& plan) {
  constexpr float kAboveRoof = 1;
  SceneObject& building = Marker(parent, engine::EnumName(plan.kind), plan.position);
  building.Transform().SetLocalRotation(plan.rotation);
  auto& controller = building.AddComponent<BuildingController>();

  std::vector<Ref<Shatter>> shatters;
  for (const Piece& piece : plan.pieces) shatters.emplace_back(AddPiece(building, piece));
  // Links go in once all the shatters exist, because a neighbour may have a higher index.
  // shatters[i] belongs to plan.pieces[i], so the plan's indices serve for both.
  for (std::size_t i = 0; i < shatters.size(); ++i) {
    for (const int neighbour : plan.pieces[i].neighbours)
      shatters[i]->neighbours.push_back(shatters[neighbour]);
    for (const CoveredFace& covered : plan.pieces[i].covered) {
      // Stored the other way round from the plan: the piece in front gets the renderer and the
      // face bit that it hides.
      shatters[covered.by]->covering.push_back(
          {shatters[i]->Object().GetComponent<engine::MeshRenderer>(), FaceBit(covered.face)});
    }
  }
  shatters[plan.root]->isRootShatter = true;

  controller.ghostTextTR =
      Marker(building, "MoneyAnchor", {0, plan.bounds.max.y + kAboveRoof, 0}).Transform();
  // Comes last, when neighbours, covered faces and the root are set.
  controller.SetShatterGroups();
}

/// Inactive, since a boss asks the rail for a point as soon as it is created.
SceneObject& AddBosses(SceneObject& root, const TownPlan& town, const std::vector<BossEntry>& types) {
  SceneObject& bosses = Marker(root, "Bosses");
  bosses.SetActive(false);
  for (std::size_t i = 0; i < std::min(types.size(), town.freePoints.size()); ++i) {
    // Spreads the bosses over the free points: 3 bosses on 10 points take points 0, 3 and 6. With
    // no bosses the loop does not run, so the division is never by zero.
    const Vec3 place = Lifted(town.freePoints[i * town.freePoints.size() / types.size()]);
    BossTemplate(types[i]).Instantiate(bosses.Transform()).Transform().SetLocalPosition(place);
  }
  return bosses;
}

}  // namespace

void BuildLevel(SceneObject& root, const LevelFile& file) {
  constexpr float kViewMargin = 1.6f;
  constexpr float kRoofTip = 3;  // This much of a roof may reach in among the counters.
  constexpr float kHelicopterHeadroom = Helicopter::kHoverDepth + 1.5f;
  // The plan lives only as long as this call. What outlasts it is held by the scene, and the
  // handlers below capture nothing from the plan.
  const TownPlan town(file);
  const float radius = town.track.Radius();

  auto& controller = root.AddComponent<LevelController>();
  controller.cameraPoint = Marker(root, "CameraPoint").Transform();
  controller.helicopterPoint =
      Marker(root, "HelicopterPoint", {-0.5f * radius, town.Height() + kHelicopterHeadroom, -0.75f * radius})
          .Transform();
  controller.viewRadius = radius + kViewMargin;
  controller.viewHeight = town.Height();

  Light(town);
  AddScenery(root, BuildScenery(town, file.scenery));

  SceneObject& buildings = Marker(root, "Buildings");
  buildings.AddComponent<BuildingsManager>();
  for (const BuildingPlan& building : town.buildings) {
    AddBuilding(buildings, building);
    // A roof that peaks at 8 puts its marker at 5, so the outline leaves out the top 3 units.
    const Vec3 top = Lifted(Flat(building.position), building.bounds.max.y - kRoofTip);
    controller.outline.emplace_back(Marker(root, "Roof", top).Transform());
  }

  RailSystem& rails = AddRails(controller, town);
  const Ref<SceneObject> bosses = AddBosses(root, town, file.bosses);
  // A scene without a wagon manager is allowed; the handler then does nothing.
  rails.onInitialized.Add(&rails, [] {
    if (const auto wagons = engine::FindComponent<WagonManager>()) wagons->InitializeWagonSystem();
  });
  // Waking the bosses here lets them ask for a point on rails that are ready.
  rails.onInitialized.Add(&rails, [bosses] { bosses->SetActive(true); });
}

}  // namespace content::town
