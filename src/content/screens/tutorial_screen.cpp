/*
 * Builds the tutorial's layer: a manager with a list of steps, a focus frame in a dimmed screen, a
 * pointing hand and a balloon with hints. The functions here create the objects and wire them into
 * the components' fields, and the components do the rest at run time. Focus sizes and hints are
 * tables keyed by step, so a new step needs its rows there as well as its place in the manager's
 * list. The extra steps have an enum and tables of their own and do not appear in that list.
 */
#include "content/screens/tutorial_screen.h"

#include "content/scenes/layout.h"
#include "content/tutorial/hand_model.h"
#include "content/tutorial/tutorial_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_guard.h"
#include "panels/tutorial/spotlight.h"
#include "panels/tutorial/tutorial_focus_controller.h"
#include "panels/tutorial/tutorial_focus_panel.h"
#include "panels/tutorial/tutorial_helper.h"
#include "panels/tutorial/tutorial_manager.h"
#include "panels/tutorial/tutorial_text.h"

namespace content {
namespace {

using Step = TutorialStepType;
using ExtraStep = TutorialExtraStepType;

// 17 more on each side than the widest upgrade button: (346 - 312) / 2.
constexpr Vec2 kUpgradeWindow{346, 262};
// Shared by the builder's picture and the balloon beside it, so that both shift together when the
// sheet's height changes.
constexpr float kBuilderLevel = layout::kRoomSheetHeight + 60;

/// Lifts a part of the window above the dimmer, wherever it is moved.
void Raise(SceneObject& element) {
  element.AddComponent<engine::Canvas>().sortingOrder = layout::kTutorialWindow;
}

// The frame and its button begin under the inactive "Home", apart from the panel with the dimmer,
// so creating them shows nothing yet. The panel and the controller both receive references to the
// same frame and button.
void AddFocus(SceneObject& parent) {
  SceneObject& root = Node(parent, "Focus");
  SceneObject& home = Node(root, "Home");
  auto& frame = Backdrop(home, "TutorialFrame", tutorial_art::WindowFrame(), {{}, kUpgradeWindow});
  const ButtonParts window =
      MakeButton(Node(home, "TutorialWindow", {{}, kUpgradeWindow}), {}, engine::kClear);
  Raise(frame.Object());
  Raise(window.object);
  // The next step's window may open where the last one stood, over a button the player is still tapping.
  window.object.AddComponent<engine::PressGuard>();
  home.SetActive(false);

  SceneObject& panel = Node(root, "FocusPanel");
  auto& focusPanel = panel.AddComponent<TutorialFocusPanel>();
  focusPanel.focusedAreaImage = frame;
  focusPanel.focusedAreaButton = window.button;
  auto& dimmer = Node(panel, "TutorialDimmer").AddComponent<Spotlight>();
  dimmer.color = palette::kDimmer.WithAlpha(0.55f);
  // The opening takes its place from the frame itself, and its inset and corners from the
  // constants kept with the frame's art, so the hole and the drawn border agree.
  dimmer.window = frame.RectTransform();
  dimmer.inset = tutorial_art::kWindowInset;
  dimmer.cornerRadius = tutorial_art::kWindowRadius;
  SceneObject& tapText = Label(panel, "TapText", "Tap!", 64, {{}, {400, 100}}).Object();
  const Place builderPlace{{-330, kBuilderLevel + 150}, {390, 448}, anchor::kBottom};
  SceneObject& builder = Picture(panel, "Builder", tutorial_art::Builder(), builderPlace).Object();
  builder.SetActive(false);
  panel.SetActive(false);

  auto& focus = root.AddComponent<TutorialFocusController>();
  // AutoTap has no entry here, though it is one of the manager's steps and has a hint.
  focus.tutorialFocusAreaInfos = {{Step::AddWagon, kUpgradeWindow},
                                  {Step::MergeWagon, kUpgradeWindow},
                                  {Step::AddMoreWagon, kUpgradeWindow}};
  focus.tutorialExtraFocusAreaInfos = {{ExtraStep::ClickInventory, {168, 204}},
                                       {ExtraStep::BrickArea, {280, 280}}};
  focus.focusAreaPanel = panel;
  focus.tapText = tapText;
  focus.girlImage = builder;
  focus.focusArea = frame.RectTransform();
  focus.focusAreaImage = frame;
  // The controller takes the button's rectangle, whereas the panel above takes the button
  // component of the same object.
  focus.focusAreaButton = window.object.RectTransform();
  focus.focusAreaButtonImage = window.object.GetComponent<engine::Image>();
  focus.focusAreaBG = dimmer.RectTransform();
  focus.focusAreaBGImage = dimmer;
  focus.bgButton = dimmer.Object().AddComponent<engine::Button>();
}

// The step's enum is deduced from the first argument, so one function fills both tables and gives
// their hints the same colours.
template <class AnyStep>
TutorialHint<AnyStep> Hint(AnyStep step, std::string text, Vec2 anchor, Vec2 position) {
  return {step, std::move(text), palette::kInk, Color::Hex(0xFFF6DE), anchor, position};
}

void AddHint(SceneObject& parent) {
  SceneObject& box = Picture(parent, "TutorialHint", sprites::Balloon(), {{}, {640, 190}}).Object();
  Caption(box, "Text", "", 50).RectTransform().Stretch({30, 30, 20, 26});

  // Derived from the offer row, so the balloon follows when that row is moved in the layout.
  const Vec2 overUpgrades{0, layout::kOfferRow.at.y + 30};
  auto& hint = box.AddComponent<TutorialText>();
  hint.tutorialTextInfos = {
      Hint(Step::AddWagon, "Add a wagon.\nMore guns, more fun!", anchor::kBottom, overUpgrades),
      Hint(Step::MergeWagon, "Merge equal wagons\ninto a stronger one!", anchor::kBottom, overUpgrades),
      Hint(Step::AddMoreWagon, "Great! Now there is\nroom for one more.", anchor::kBottom, overUpgrades),
      Hint(Step::AutoTap, "Tap fast to speed up\nand fill the bar!", anchor::kBottom, overUpgrades),
  };
  // The first hint is measured down from the top edge, hence its negative height; the second is
  // measured up from the bottom.
  hint.tutorialExtraTextInfos = {
      Hint(ExtraStep::ClickInventory, "Cards make you stronger.\nOpen your collection!", anchor::kTop,
           {0, -760}),
      Hint(ExtraStep::BrickArea, "Let's furnish a room!\nTap the star to build.", anchor::kBottom,
           {190, kBuilderLevel + 200}),
  };
}

}  // namespace

void AddTutorial(Stage& stage) {
  SceneObject& layer = Layer(stage.canvas, "Tutorial", layout::kTutorialDimmer);
  // Ahead of the other screens, which may ask about the tutorial as soon as they are created.
  layer.Transform().SetSiblingIndex(0);
  layer.AddComponent<engine::CanvasGroup>();
  layer.AddComponent<TutorialManager>().steps = {Step::AddWagon, Step::MergeWagon, Step::AddMoreWagon,
                                                 Step::AutoTap};
  layer.AddComponent<TutorialHelper>();
  AddFocus(layer);
  // After the window, so that it joins a button later and is drawn over the frame.
  AddTutorialHand(Node(layer, "Pointer"));
  AddHint(SafeArea(layer));
}

}  // namespace content
