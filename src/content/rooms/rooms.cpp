/*
 * Turns assets/rooms.json into the collection's rooms and star prices. RegisterRooms loads the
 * file and stores one template per room; when a template is built, BuildRoom looks the design up
 * by name, sets up the tilted diorama with its shell and lets AddItem place each piece. The
 * Validate methods hold the rules that tie the file's names to the designs in code.
 */
#include "content/rooms/rooms.h"

#include <algorithm>
#include <map>

#include "content/catalog.h"
#include "content/kit/widgets.h"
#include "content/rooms/room_design.h"
#include "engine/render/renderer.h"
#include "panels/collection/collection_room.h"
#include "panels/uikit/appear_animations.h"
#include "platform/data/record.h"

namespace content {
namespace {

using rooms::Furniture;
using rooms::RoomDesign;

// A floor 8 wide, turned by 45 degrees, spans 8 * 1.414 * 68, about 769 units, of the 860 in
// kRoomSize. A larger scale or room must still fit.
constexpr float kCanvasUnitsPerUnit = 68;
constexpr float kViewPitch = 27;
constexpr float kViewYaw = 45;
constexpr Vec3 kFloorCentre{0, -140, 0};

constexpr float kDropHeight = 3.5f;
constexpr float kDropSeconds = 0.7f;

/// Keeps the star and its price clear of the Play button.
constexpr float kLowestPivot = 1.2f;

RoomDesign DesignOf(const std::string& name) {
  // A room needs an entry here before the file can name it. The functions are stored, not called,
  // so a lookup builds only the design asked for.
  const std::map<std::string, RoomDesign (*)()> designs{
      {"Lounge", rooms::Lounge},           {"Kitchen", rooms::Kitchen},
      {"Playroom", rooms::Playroom},       {"Greenhouse", rooms::Greenhouse},
      {"MusicStudio", rooms::MusicStudio}, {"PirateCabin", rooms::PirateCabin},
      {"WizardTower", rooms::WizardTower}, {"SpaceStation", rooms::SpaceStation},
  };
  platform::Require(designs.contains(name), "unknown design \"" + name + '"');
  return designs.at(name)();
}

struct RoomEntry {
  PLATFORM_FIELDS((std::string, design), (std::string, name), (Color, background),
                  (std::vector<std::string>, freeItems));

  void Validate() const {
    platform::Require(!name.empty(), "name is missing");
    const std::vector<Furniture> furniture = DesignOf(design).furniture;
    for (const std::string& item : freeItems) {
      // A count of exactly 1 refuses both an unknown name and one that two pieces share.
      platform::Require(std::ranges::count(furniture, item, &Furniture::name) == 1,
                        design + " has no item \"" + item + '"');
    }
    platform::Require(freeItems.size() < furniture.size(), "no item is left to buy");
  }
};

struct RoomFile {
  PLATFORM_FIELDS((std::vector<Vec2>, priceCurve),  // Points of [items owned, price]; see `StarInfoPanel`.
                  (std::vector<RoomEntry>, rooms));

  void Validate() const {
    platform::Require(!rooms.empty(), "rooms is empty");
    platform::Require(priceCurve.size() >= 2, "priceCurve needs two points");
    // An equal x counts as falling but an equal y does not: [2, 5] may be followed by [3, 5], not
    // by [2, 8].
    const auto falls = [](Vec2 point, Vec2 next) { return next.x <= point.x || next.y < point.y; };
    platform::Require(std::ranges::adjacent_find(priceCurve, falls) == priceCurve.end(),
                      "priceCurve must rise");
  }
};

void AddItem(SceneObject& items, const RoomEntry& room, const Furniture& furniture) {
  SceneObject& object = Marker(items, furniture.name, furniture.at);
  object.Transform().SetLocalEulerAngles({0, furniture.turn, 0});

  const engine::MeshPtr mesh = SharedMesh(room.design + '/' + furniture.name, furniture.model);
  auto& drop = Prop(object, "Model", mesh).Object().AddComponent<DropAnimation>();
  drop.height = kDropHeight;
  drop.time = kDropSeconds;

  Vec3 pivot = (mesh->Bounds().min + mesh->Bounds().max) / 2.f;
  // The pivot is relative to the piece, so the limit is too: a piece placed at y = 0.35 gets at
  // least 0.85.
  pivot.y = std::max(pivot.y, kLowestPivot - furniture.at.y);
  auto& item = object.AddComponent<CollectionItem>();
  item.pivotPoint = Marker(object, "Pivot", pivot).Transform();
  item.isFreeItem = std::ranges::count(room.freeItems, furniture.name) > 0;
}

void BuildRoom(SceneObject& root, const RoomEntry& room) {
  PlaceAt(root, {{}, kRoomSize});
  root.AddComponent<CollectionRoom>();

  SceneObject& diorama = Marker(root, "Diorama", kFloorCentre);
  // The right-hand turn applies first: the room yaws about its own upright axis, then tilts
  // towards the viewer. Swapped, it would lean sideways.
  diorama.Transform().SetLocalRotation(engine::Euler({-kViewPitch, 0, 0}) * engine::Euler({0, kViewYaw, 0}));
  diorama.Transform().SetLocalScale(Vec3(kCanvasUnitsPerUnit));

  const RoomDesign design = DesignOf(room.design);
  // No piece may be called Shell, or its mesh would have this same key.
  Prop(diorama, "Shell", SharedMesh(room.design + "/Shell", design.shell)).castShadows = false;
  SceneObject& items = Marker(diorama, "Items");
  for (const Furniture& furniture : design.furniture) AddItem(items, room, furniture);
}

}  // namespace

void RegisterRooms() {
  const auto file = platform::LoadAssetFile<RoomFile>("assets/rooms.json");
  auto& settings = AddAsset<CollectionModuleSettings>(kRoomSettingsPath);
  for (const RoomEntry& room : file.rooms) {
    // The capture copies room, since file is gone once this function returns.
    const auto build = [room](SceneObject& root) { BuildRoom(root, room); };
    settings.roomSettings.push_back({engine::Template::Rect(room.design, build), room.name, room.background});
  }
  engine::Curve& curve = AddAsset<StarPrices>(kStarPricesPath).curve;
  for (const Vec2& point : file.priceCurve) curve.keys.push_back({point.x, point.y});
}

}  // namespace content
