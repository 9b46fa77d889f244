/*
 * Builds a small scene in code: a camera, a ground with twelve falling boxes, a cone on a curved
 * path, a burst of stars and a panel with a list and a button. The world's parts hang below one
 * "World" object and the panel below a canvas with its own camera. Tests find the objects by the
 * names given here and rely on the numbers, so a change to either can break them.
 */
#include "show_scene.h"

#include <fmt/format.h>

#include "content/kit/model.h"
#include "content/kit/widgets.h"
#include "content/scenes/stage.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "platform/services.h"

namespace {

using namespace content;

constexpr std::array kColors{palette::kRed, palette::kYellow, palette::kAdvertisement, palette::kGems};

void BuildView() {
  engine::Transform& eye = SceneObject::Create("Camera").Transform();
  eye.Object().AddComponent<engine::Camera>();
  eye.SetPosition({4, 15, -15});
  eye.LookAt({0, -5, 0});
  engine::WorldLighting().shadowArea = {{-8, 0, -8}, {8, 14, 8}};
}

void BuildBoxes(SceneObject& world) {
  constexpr Vec3 kGroundSize{200, 2, 200};
  auto& ground = Prop(world, "Ground", Box(kGroundSize, Color::Hex(0x8FD15B)).ToMesh(), {0, -1, 0});
  // The slab is 2 thick and centred at -1, which puts its upper face at a height of 0.
  ground.castShadows = false;
  ground.Object().AddComponent<engine::BoxCollider>().size = kGroundSize;

  const engine::MeshPtr cube = BevelledBox(Vec3(1), Tinted()).ToMesh();
  for (int i = 0; i < 12; ++i) {
    // Three columns and two depths, each box 1.5 above the one before. Box 7, for example, starts
    // at x = 0, y = 12.5 and z = 0.5, so the boxes land on one another and tumble.
    auto& box = Prop(world, "Box", cube, {i % 3 * 0.7f - 0.7f, 2 + i * 1.5f, i % 2 * 0.5f});
    box.SetMaterial(std::make_shared<engine::Material>("Box", kColors[i % kColors.size()]));
    box.Transform().SetEulerAngles({i * 20, i * 35, 0});
    box.Object().AddComponent<engine::BoxCollider>();
    box.Object().AddComponent<engine::RigidBody>();
  }
}

void BuildFlyer(SceneObject& world) {
  const auto dart = Cone(0.5f, 1.4f, palette::kOrange).Turned(90, 0, 0).ToMesh();
  // The path starts where the prop stands. Its last point, {-3, 3, 3}, is where the test expects
  // the flyer to rest.
  engine::tween::Path(Prop(world, "Flyer", dart, {-3, 2, -3}).Transform(),
                      {{3, 2, -3}, {3, 3, 3}, {-3, 3, 3}}, 2,
                      {.type = engine::tween::PathType::CatmullRom, .lookAhead = 0.01f});
}

void BuildStars(SceneObject& world) {
  auto& stars = Marker(world, "Stars", {0, 5, 2}).AddComponent<engine::ParticleSystem>();
  stars.look = engine::ParticleLook::Star;
  stars.colors = {kColors.begin(), kColors.end()};
  stars.bursts = {{0, 20}};
  // Drag slows the stars down, while the long lifetime keeps them in the picture instead of
  // letting them vanish during a test.
  stars.lifetime = {1000};
  stars.speed = {6, 14};
  stars.drag = 4;
  stars.size = {0.6f};
}

void BuildPanel(SceneObject& canvas) {
  SceneObject& card =
      Backdrop(canvas, "Panel", sprites::Card(), {{0, 500}, {960, 900}, anchor::kBottom}).Object();
  Picture(card, "Icon", engine::Sprite::Icon("🚂"), {{-330, 320}, {150, 150}});
  Label(card, "Title", "All <color=#FFD23A>aboard!</color> 🎉", 80, {{70, 320}, {620, 120}});

  // Nine rows of 110 need at least 990, more than twice the 440 that the list shows, so there is
  // something to scroll.
  SceneObject& rows = ScrollList(card, "List", {{0, 0}, {820, 440}}, 1, {0, 14}).content->Object();
  for (int i = 0; i < 9; ++i) {
    auto& row = Picture(rows, "Row", sprites::Tile(), {{}, {780, 110}}, kColors[i % kColors.size()]);
    Label(row.Object(), "Label", fmt::format("Wagon {}", i + 1), 52);
  }

  SceneObject& press =
      Backdrop(card, "Press", sprites::Button(), {{0, -320}, {480, 140}}, palette::kConfirm).Object();
  engine::Text& label = Label(press, "Label", "Press", 60);
  // The lambda refers to the label component itself, not to the local name, so it still works
  // after this function has returned. The count is read from the preferences at each click and
  // therefore goes on from an earlier launch.
  press.AddComponent<engine::Button>().clicked.Add(label, [&label] {
    platform::Preferences& preferences = platform::Current().preferences;
    preferences.SetInt("presses", preferences.GetInt("presses") + 1);
    label.text = "Thank you!";
  });
}

}  // namespace

void RegisterShowScene() {
  // The function given here builds the scene when it is loaded; registering it creates no objects.
  engine::scenes::Add("Main", [] {
    BuildView();
    SceneObject& world = SceneObject::Create("World");
    BuildBoxes(world);
    BuildFlyer(world);
    BuildStars(world);
    BuildPanel(AddCanvas(AddInterfaceCamera()));
  });
}
