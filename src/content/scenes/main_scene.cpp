/*
 * Puts the game scene together in two steps: BuildStage creates the objects that the screens
 * share, and BuildMainScene passes them as a Stage to one Add function after another. The order
 * carries meaning. The systems object must exist before the canvas, whose creation loads the
 * level, and what stands on the canvas can only follow it. Most screens keep to themselves, each
 * adding its own layers, buttons and components to the objects in the Stage.
 */
#include "content/scenes/main_scene.h"

#include "content/advertising/advertising.h"
#include "content/scenes/camera_rig.h"
#include "content/scenes/layout.h"
#include "content/scenes/stage.h"
#include "content/screens/achievements_screen.h"
#include "content/screens/coffee_break_screen.h"
#include "content/screens/combat_screen.h"
#include "content/screens/connection_screen.h"
#include "content/screens/currency_screen.h"
#include "content/screens/daily_gift_screen.h"
#include "content/screens/deals_screen.h"
#include "content/screens/inventory_screen.h"
#include "content/screens/level_end_screen.h"
#include "content/screens/level_hud_screen.h"
#include "content/screens/messages_screen.h"
#include "content/screens/offers_screen.h"
#include "content/screens/rooms_screen.h"
#include "content/screens/settings_screen.h"
#include "content/screens/shop_screen.h"
#include "content/screens/tutorial_screen.h"
#include "content/screens/upgrade_screen.h"
#include "content/screens/wheel_screen.h"
#include "content/train/train.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/time_scale_controller.h"
#include "gameplay/hud/game_start_item_activator.h"
#include "gameplay/level/canvas_manager.h"

namespace content {
namespace {

SceneObject& Column(SceneObject& hud, std::string name, Vec2 corner) {
  constexpr float kWidth = 170;
  SceneObject& column = Node(hud, std::move(name), {{0, -layout::kColumnTop}, {kWidth, 1}, corner});
  // With the pivot in the same corner as the anchor, the column hangs from that corner and extends
  // inwards on either side of the screen.
  column.RectTransform().SetPivot(corner);
  auto& stack = column.AddComponent<engine::LayoutGroup>();
  stack.spacing = {0, 28};
  // Lets the contents decide the height, so the 1 given above is only a starting value.
  stack.fitHeight = true;
  return column;
}

SceneObject& RunControls(SceneObject& hud) {
  SceneObject& controls = Node(hud, "RunControls");
  // One group over all the controls of a run, so that they can be hidden and locked together. What
  // belongs only to a run, such as the tap bar, goes below this object.
  controls.AddComponent<engine::CanvasGroup>();
  controls.AddComponent<GameStartItemActivator>();
  return controls;
}

Stage BuildStage() {
  SceneObject& systems = SceneObject::Create("Systems");
  // First, so that it has applied a pause request before any other handler hears of it.
  systems.AddComponent<TimeScaleController>();

  engine::Camera& uiCamera = AddInterfaceCamera();
  SceneObject& canvas = AddCanvas(uiCamera);
  canvas.AddComponent<CanvasManager>();
  SceneObject& hud = SafeArea(Layer(canvas, "Hud", layout::kHud));
  // A braced list is evaluated from left to right, so the columns are created before the run
  // controls. The entries must keep the order of the fields in Stage.
  return {systems,
          uiCamera,
          canvas,
          hud,
          Column(hud, "LeftColumn", anchor::kTopLeft),
          Column(hud, "RightColumn", anchor::kTopRight),
          RunControls(hud)};
}

}  // namespace

void BuildMainScene() {
  // Holds only references and ends with this function. A component that needs something later must
  // keep the object itself, not the Stage.
  Stage stage = BuildStage();
  AddCameraRig(stage);
  AddLevelHud(stage);
  AddLevelEnd(stage);

  AddCombat(stage);

  AddTrain(stage);
  AddUpgradeRow(stage);

  AddCurrencyDisplay(stage);
  AddMessages(stage);
  AddDailyGift(stage);
  AddStandardSettings(stage.hud, stage.canvas);

  AddRooms(stage);

  AddShop(stage);
  AddWheel(stage);
  AddDeals(stage);
  AddAchievements(stage);

  AddInventory(stage);
  AddTutorial(stage);

  AddOffers(stage);
  AddCoffeeBreak(stage);
  AddServices(stage);

  AddConnectionWatch(stage);
}

}  // namespace content
