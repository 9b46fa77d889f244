/*
 * Builds the start-up scene from code: the stored settings are applied first, then the core
 * objects are created, then one canvas with the logo, the connection panel, the toast and the
 * saving notice. The logo is a still picture set in motion by a single clip, whose keys run from 0
 * to 1 and move things relative to where they were placed. The end of that clip is reported to the
 * SDKLogoAnimationEventHandler on the same object. The logo lies on the canvas itself, while the
 * panel and the toast have layers with sorting orders of their own.
 */
#include "content/scenes/bootstrap_scene.h"

#include <array>

#include "content/scenes/layout.h"
#include "content/scenes/stage.h"
#include "content/screens/connection_screen.h"
#include "content/screens/messages_screen.h"
#include "engine/animation/animator.h"
#include "foundation/startup/brovent_games_core.h"
#include "foundation/startup/sdk_logo_animation_event_handler.h"
#include "foundation/startup/sdk_network_failed_panel.h"
#include "foundation/startup/sdk_toast_message.h"
#include "panels/settings/settings_panel_utils.h"
#include "services/ads/controller_analytics.h"

namespace content {
namespace {

using engine::Ease;
using engine::Sprite;

constexpr float kLogoSeconds = 1.6f;
constexpr float kGroundLevel = -250;
// Works out at -160. The grass, the skyline and the track are all placed from this and
// kGroundLevel, so a change to the ground level moves them together.
constexpr float kHorizon = kGroundLevel + 90;
constexpr auto kSky = Color::Hex(0x5BBEF5);
constexpr auto kGrass = Color::Hex(0x7ACB4E);
constexpr auto kTimber = Color::Hex(0x9A6238);

void AddTrack(SceneObject& logo) {
  constexpr int kSleepersEachWay = 16;
  constexpr float kWidth = 6000;
  // A square of 6000 centred 3000 below the horizon, so its upper edge lies exactly on the
  // horizon.
  Picture(logo, "Grass", {}, {{0, kHorizon - kWidth / 2}, Vec2(kWidth)}, kGrass);
  // Counts from -16 to 16, which gives 33 sleepers, 100 apart, from -1600 to 1600.
  for (int i = -kSleepersEachWay; i <= kSleepersEachWay; ++i) {
    Picture(logo, "Sleeper", sprites::Pill(), {{100.f * static_cast<float>(i), kGroundLevel - 26}, {62, 24}},
            kTimber);
  }
  // The centre is half the rail's height below kGroundLevel, so the rail's top is the ground
  // level. It is added after the sleepers to lie over them.
  Picture(logo, "Rail", {}, {{0, kGroundLevel - 8}, {kWidth, 16}}, palette::kNight);
}

/// The town that is in for it, on the horizon.
void AddSkyline(SceneObject& logo) {
  constexpr std::pair<const char*, float> kSights[]{{"🌲", -720}, {"🏠", -580}, {"🌳", -440}, {"🏡", -300},
                                                    {"🌲", 270},  {"🏰", 420},  {"🌳", 590},  {"🏠", 730}};
  for (const auto& [icon, x] : kSights) {
    // An icon centred at -88 and 170 tall reaches down to -173, which is 13 below the horizon.
    Picture(logo, "Sight", Sprite::Icon(icon), {{x, kHorizon + 72}, {170, 170}});
  }
}

/// The locomotive runs into a pile of bricks, and the name springs up as they fly.
void AddLogo(SceneObject& canvas) {
  constexpr float kImpact = 0.3f;
  Picture(canvas, "Sky", {}, {}, kSky);
  SceneObject& logo = Node(canvas, "Logo", {{}, {1080, 1000}});
  auto& rays =
      Picture(logo, "Rays", sprites::SunRays(), {{0, 180}, {1500, 1500}}, engine::kWhite.WithAlpha(0.3f));
  // The skyline goes in before the track, so that the grass covers the feet of its icons.
  AddSkyline(logo);
  AddTrack(logo);
  Label(logo, "Motto", "All aboard. Nothing left standing.", 54, {{0, kGroundLevel - 190}, {980, 90}});
  auto& train = Picture(logo, "Locomotive", Sprite::Icon("🚂"), {{0, kGroundLevel + 125}, {270, 270}});
  auto& title = Label(logo, "Title", "Rubbleline", 160, {{0, 260}, {1000, 240}});
  title.color = palette::kYellow;

  const engine::Ref handler = &logo.AddComponent<SDKLogoAnimationEventHandler>();
  auto& animator = logo.AddComponent<engine::Animator>();
  animator.realTime = true;
  engine::AnimationClip& clip = animator.Add("Logo", kLogoSeconds);
  // The train starts 900 to the right and comes to rest at 0.5. By kImpact its ease has covered 1
  // - 0.4³, or about 94 percent of the way, so it has already reached the pile. The title stays at
  // scale zero until that same moment, then overshoots its full size and settles.
  clip.Spin(rays.Transform(), {0, 0, -24})
      .Move(train.Transform(), {{0, {900, 0, 0}}, {0.5f, {}, Ease::OutCubic}, {1, {}}})
      .Scale(title.Transform(),
             {{0, {}}, {kImpact, {}}, {0.6f, engine::Vec3(1), Ease::OutBack}, {1, engine::Vec3(1)}})
      .Event(1, {handler, [handler] { handler->OnLogoAnimationCompleted(); }});

  // Where each brick ends up, as x in the logo's space, from the lowest brick of the pile to the
  // highest.
  constexpr std::array kLandings{-430.f, -200.f, 220.f, -320.f, 340.f};
  float height = 0;
  for (const float landing : kLandings) {
    auto& brick = Picture(logo, "Brick", sprites::Brick(), {{-90, kGroundLevel + 30 + height}, {110, 110}});
    // The flight is an offset from the brick's place in the pile at x = -90. The second brick, 48
    // up and due at -200, gets {-110, -48}, so it lands at x = -200 on the level of the lowest
    // brick.
    const engine::Vec3 flight{landing + 90, -height, 0};
    const engine::Vec3 peak{flight.x / 2, 260, 0};
    // The first key is at kImpact, so the pile stands still until the train arrives. OutQuad up
    // and InQuad down slow the brick at its peak, as gravity would.
    clip.Move(brick.Transform(),
              {{kImpact, {}}, {0.52f, peak, Ease::OutQuad}, {0.8f, flight, Ease::InQuad}, {1, flight}})
        .Turn(brick.Transform(), {{kImpact, {}}, {0.8f, {0, 0, 360}, Ease::Linear}, {1, {0, 0, 360}}});
    height += 48;
  }
}

void AddToast(SceneObject& canvas) {
  SceneObject& layer = Layer(canvas, "Toasts", layout::kToast);
  auto& toast = layer.AddComponent<SDKToastMessage>();
  toast.toastMessageText = ToastLine(layer, -560);
  // ToastLine hands back only the text, so the object around it is reached as the text's parent.
  toast.toastMessageGO = toast.toastMessageText->Transform().Parent()->Object();
}

}  // namespace

void BuildBootstrapScene() {
  // The retry button clicks and vibrates before any settings panel exists.
  for (const auto& setting : engine::kEnumMembers<SettingsButtonType>) {
    // Goes through every member of SettingsButtonType, so a new setting is applied here without a
    // change to this loop.
    SettingsPanelUtils::Apply(setting.value, SettingsPanelUtils::GetSettingsButtonStatus(setting.value));
  }
  SceneObject::Create("BroventGamesCore").AddComponent<BroventGamesCore>();
  SceneObject::Create("ControllerAnalytics").AddComponent<ControllerAnalytics>();
  SceneObject& canvas = AddCanvas(AddInterfaceCamera());
  AddLogo(canvas);
  // The same builder serves NetworkErrorPanel in the game scene, so a change to its card shows in
  // both scenes.
  BuildConnectionPanel(
      Layer(canvas, "Connection", layout::kConnection).AddComponent<SDKNetworkFailedPanel>());
  AddToast(canvas);
  AddSavingNotice(canvas);
}

}  // namespace content
