/*
 * Sets up the train: its settings, the pools that build locomotives and wagons, and the object
 * that manages them in a stage. RegisterTrain has to run before AddTrain, which loads the settings
 * that it stores under kSettingsPath. The pools keep functions that fill an empty root object with
 * components, models and markers. Both kinds of car go through AddCar and share one wagonOffset,
 * worked out from the file's spacing and speed.
 */
#include "content/train/train.h"

#include "content/catalog.h"
#include "content/kit/coats.h"
#include "content/scenes/stage.h"
#include "content/train/train_models.h"
#include "engine/render/particle_system.h"
#include "gameplay/train/locomotive.h"
#include "gameplay/train/rolling_wheels.h"
#include "gameplay/train/tween_container.h"
#include "gameplay/train/wagon.h"
#include "gameplay/train/wagon_manager.h"
#include "gameplay/train/wagon_particle_controller.h"
#include "gameplay/train/wagon_settings.h"

namespace content {
namespace {

constexpr char kSettingsPath[] = "WagonSettings";

struct TrainFile {
  PLATFORM_FIELDS((float, speed),       // Units per second.
                  (float, carSpacing),  // From the middle of one car to that of the next.
                  (WagonSettings, wagonSettings));

  void Validate() const {
    // The speed is a divisor in RegisterTrain, so zero must not pass.
    platform::Require(speed > 0 && carSpacing > 0, "speed and carSpacing must be positive");
    wagonSettings.Validate();
  }
};

template <class Car>
Car& AddCar(SceneObject& root, float wagonOffset) {
  Car& car = root.AddComponent<Car>();
  car.wagonOffset = wagonOffset;
  // A marker 1.5 above the car's origin, as a child of root, so it moves along with the car.
  car.topPoint = Marker(root, "TopPoint", {0, 1.5f, 0}).Transform();
  return car;
}

SceneObject& Smoke(SceneObject& locomotive) {
  auto& smoke = Marker(locomotive, "Smoke", train_models::kChimneyTop).AddComponent<engine::ParticleSystem>();
  smoke.loop = true;
  // At 8 puffs per second that live about a second, some 8 are in the air at a time.
  smoke.rate = 8;
  smoke.shape = engine::ParticleSystem::Shape::Cone;
  smoke.coneAngle = 12;
  smoke.lifetime = {0.8f, 1.1f};
  smoke.speed = {7, 8.5f};
  // Slows the puffs soon after their fast start, so they billow near the chimney instead of
  // shooting away.
  smoke.drag = 2.2f;
  smoke.size = {1.3f, 1.8f};
  smoke.spin = {-60, 60};
  // Pairs of age and scale: a puff of 1.5 starts at 0.6, is full-sized at 40% of its life and
  // shrinks to 1.05.
  smoke.sizeOverLife = {{{0, 0.4f}, {0.4f, 1}, {1, 0.7f}}};
  smoke.colorOverLife = {engine::kWhite, engine::kWhite.WithAlpha(0.8f), engine::kWhite.WithAlpha(0)};
  return smoke.Object();
}

// The mesh is asked for by name, so a name must go with one radius, as both LeadingWheels do with
// 0.39. The axle sits one radius up, which puts the wheels' lowest point at height 0.
void AddAxle(RollingWheels& wheels, const std::string& name, float radius, float z) {
  const auto mesh = SharedMesh(name, [radius] { return train_models::WheelSet(radius); });
  engine::MeshRenderer& axle = Prop(wheels.Object(), name, mesh, {0, radius, z});
  axle.castShadows = false;
  wheels.axles.push_back({axle.Transform(), radius});
}

void BuildLocomotive(SceneObject& root, float wagonOffset, float speed) {
  AddCar<Locomotive>(root, wagonOffset).wagonFollowSpeed = speed;
  Prop(root, "Body", SharedMesh("LocomotiveBody", train_models::LocomotiveBody));
  auto& wheels = root.AddComponent<RollingWheels>();
  AddAxle(wheels, "DrivingWheels", 0.62f, -0.85f);
  for (const float z : {0.25f, 1.1f}) AddAxle(wheels, "LeadingWheels", 0.39f, z);
  root.AddComponent<WagonParticleController>().particleGO = Smoke(root);
}

void BuildWagon(SceneObject& root, float wagonOffset, const FlashEffectItem& looks) {
  Wagon& wagon = AddCar<Wagon>(root, wagonOffset);
  for (int level = 0; level < train_models::kWagonLevels; ++level) {
    // The name carries the level, so each level has a mesh of its own, shared between wagons. The
    // list must be filled before the body below takes its front as the starting mesh.
    wagon.levelMeshes.push_back(
        SharedMesh("WagonBody" + std::to_string(level), [level] { return train_models::WagonBody(level); }));
  }
  SceneObject& model = Marker(root, "Model");
  Prop(model, "Chassis", SharedMesh("WagonChassis", train_models::WagonChassis)).castShadows = false;
  engine::MeshRenderer& body = Prop(model, "Body", wagon.levelMeshes.front());
  body.SetMaterials(looks.defaultMats);
  wagon.wagonModelParent = model.Transform();
  wagon.body = body.Object().GetComponent<engine::MeshFilter>();
  // The list of looks is copied for each wagon, but it holds shared pointers, so the default
  // material is one object for all of them. The chassis is not listed and keeps its look.
  wagon.flashableItems.emplace_back(looks).rends = {body};

  auto& collider = root.AddComponent<engine::BoxCollider>();
  // Centred at half its height, the box reaches from the ground to 2 and 1.5 to either end.
  collider.center = {0, 1, 0};
  collider.size = {2, 2, 3};
  collider.SetTrigger(true);
}

FlashEffectItem WagonLooks() {
  FlashEffectItem looks;
  looks.defaultMats = {std::make_shared<engine::Material>("Wagon")};
  looks.flashMats = {coats::Flash()};
  looks.goldenMats = {coats::Gold()};
  looks.goldenMats.front()->color = Color::Hex(0xD98E14);  // Deeper than the gun on it, which stands out.
  return looks;
}

}  // namespace

void RegisterTrain(Catalog& catalog) {
  constexpr int kStartingWagons = 4;
  const auto file = platform::LoadAssetFile<TrainFile>("assets/wagons.json");
  AddAsset(kSettingsPath, file.wagonSettings);

  const float speed = file.speed;
  // A time, not a distance: cars 3 apart at a speed of 6 follow each other by 0.5 seconds.
  const float offset = file.carSpacing / speed;
  const FlashEffectItem looks = WagonLooks();
  // Hands the catalog the same material pointers that the wagons get through looks.
  catalog.materials.materialContainer.push_back(
      {ItemType::Wagon,
       {{MaterialInfoType::Default, looks.defaultMats}, {MaterialInfoType::Golden, looks.goldenMats}}});
  // These functions capture by value, because a pool may call them after the locals here are gone.
  catalog.AddPool(PoolType::Locomotive,
                  {"Locomotive", [=](SceneObject& root) { BuildLocomotive(root, offset, speed); }}, 1);
  catalog.AddPool(PoolType::Wagon, {"Wagon", [=](SceneObject& root) { BuildWagon(root, offset, looks); }},
                  kStartingWagons);
}

void AddTrain(Stage& stage) {
  SceneObject& train = Marker(stage.systems, "Train");
  train.AddComponent<TweenContainer>();
  train.AddComponent<WagonManager>().wagonSettings = engine::resources::Load<WagonSettings>(kSettingsPath);
}

}  // namespace content
