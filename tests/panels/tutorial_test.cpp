/*
 * Plays the tutorial by tapping the window laid over the real buttons, from the first wagon to the
 * filled tap bar, and checks the stored step, the wagons and the money along the way. A relaunch
 * within a test picks up the stored progress, which is how quitting between steps is tried. Other
 * tests disturb the order with quick taps, an unprompted merge, an early end of the run or a bar
 * that needs no taps.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"
#include "foundation/persistence/save_system_controller.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/pref_manager.h"
#include "panels/tutorial/tutorial_hand.h"
#include "panels/tutorial/tutorial_object.h"
#include "panels/tutorial/tutorial_text.h"
#include "support/game_test.h"

namespace {

using Step = TutorialStepType;

class TutorialTest : public GameTest {
 protected:
  TutorialTest() {
    setup.remoteKeys = {{"daily_gift_panel_active", "false"},
                        {"level_difficulty_funnel", "100000,1_100000,1"}};  // Nothing falls, so nothing pays.
  }

  void Play() {
    Launch();
    Until([] { return CanPress("Play"); });
    Tap("Play");
  }

  static bool Shows(Step step) {
    // A current step alone is not enough: the hand and the hint must be visible too, so waiting on
    // this also waits for them to appear.
    return ActionManager::HasActiveTutorial() && ActionManager::CurrentTutorial() == step &&
           IsVisible("TutorialHand") && IsVisible("TutorialHint");
  }

  /// Waits for the step, and taps the window where it lies over that button.
  void TapWindow(Step step, std::string_view button) {
    Until([&] { return Shows(step); });
    Wait(0.6);
    const engine::Vec2 middle = engine::ui::ScreenRect(Find(button).RectTransform()).Center();
    // The point is taken from the button, yet the touch must land on the window lying over it;
    // otherwise the tap would bypass the tutorial.
    EXPECT_TRUE(playtest::Touches(middle, Find("TutorialWindow")));
    if (IsVisible(std::string(button) + "/Face/Level")) {
      // Rectangles that do not meet have an intersection without positive width or height, so one
      // such side is enough to show that the level stays readable.
      const engine::Rect covered = engine::ui::Intersection(
          engine::ui::ScreenRect(Find("TutorialHand/Glove").RectTransform()),
          engine::ui::ScreenRect(Find(std::string(button) + "/Face/Level").RectTransform()));
      EXPECT_TRUE(covered.width <= 0 || covered.height <= 0) << "the hand hides the level";
    }
    Tap(middle);
    Wait(0.2);
  }

  void FillTapBar() {
    Until([] { return Shows(Step::AutoTap); });
    Wait(0.3);
    // This step has no dimmer, and the taps go to the middle of the screen instead of to a window.
    EXPECT_FALSE(IsVisible("TutorialDimmer"));
    for (int i = 0; i < 5; ++i) Tap(engine::Canvas::PixelRect().Center());
  }

  void ExpectFinished() {
    EXPECT_EQ(PrefManager::GetTutorialIndex(), 1002);
    EXPECT_EQ(SaveSystemController::GetPurchasedWagonCount(), 2);
    for (const char* part : {"TutorialHand", "TutorialHint", "TutorialDimmer", "TutorialWindow"}) {
      EXPECT_FALSE(IsVisible(part)) << part;
    }
  }
};

TEST_F(TutorialTest, LeadsANewPlayerThroughAllFourSteps) {
  Play();
  int completions = 0;
  // The count must end at exactly 1, so a second announcement of the end fails as surely as a
  // missing one.
  ActionManager::OnAllTutorialsCompleted.Add(engine::Owner::Nobody(), [&] { ++completions; });
  Wait(1);
  EXPECT_FALSE(CanPress("Speed"));
  TapWindow(Step::AddWagon, "AddWagon");
  EXPECT_EQ(SaveSystemController::GetPurchasedWagonCount(), 2);
  // The merge is next, so a completion reported for AutoTap is out of turn and must leave the
  // index at 1.
  ActionManager::OnTutorialStepCompleted(Step::AutoTap);
  EXPECT_EQ(PrefManager::GetTutorialIndex(), 1);
  TapWindow(Step::MergeWagon, "Merge");
  TapWindow(Step::AddMoreWagon, "AddWagon");
  FillTapBar();
  Wait(2);
  ExpectFinished();
  EXPECT_EQ(completions, 1);
}

TEST_F(TutorialTest, ResumesAfterAQuitAtEveryStepAndNeverOverdraws) {
  const std::pair<Step, const char*> taps[] = {
      {Step::AddWagon, "AddWagon"}, {Step::MergeWagon, "Merge"}, {Step::AddMoreWagon, "AddWagon"}};
  // Each round launches again after a single step, so TapWindow() succeeds only if the stored
  // progress leads straight to the next one. The launch after the loop resumes at the tap bar.
  for (const auto& [step, button] : taps) {
    // Without any money of the player's own, a button whose price is not covered would push the
    // balance below zero.
    setup.prefs["Money"] = 0;
    Play();
    TapWindow(step, button);
    EXPECT_GE(PrefManager::GetMoney(), 0) << button;
  }
  Play();
  FillTapBar();
  ExpectFinished();
}

TEST_F(TutorialTest, QuickTapsCompleteTheFirstStepOnce) {
  Play();
  Wait(1);
  // The extra taps still buy, giving 3 wagons where a single tap gives 2, but the step may
  // complete only once, so the index reads 1.
  for (int i = 0; i < 3; ++i) Tap("TutorialWindow");
  Wait(1);
  EXPECT_EQ(PrefManager::GetTutorialIndex(), 1);
  EXPECT_EQ(SaveSystemController::GetPurchasedWagonCount(), 3);
  TapWindow(Step::MergeWagon, "Merge");
  EXPECT_EQ(PrefManager::GetIncrementButtonLevel(IncrementButtonType::Merge), 1);
}

TEST_F(TutorialTest, FollowsAPlayerWhoMergesUnaskedAndALongerMerge) {
  setup.remoteKeys.emplace_back("merge_count", "4");
  setup.prefs["Money"] = 10000;
  Play();
  // The bare pattern makes the number filled in for {0} readable in the hint.
  The<TutorialText>().tutorialTextInfos.front().text = "{0} to go";
  TapWindow(Step::AddWagon, "AddWagon");
  EXPECT_EQ(TextOf("TutorialHint"), "1 to go");
  for (int i = 0; i < 2; ++i) TapWindow(Step::AddWagon, "AddWagon");
  // This presses the button itself without waiting for the merge step's window; the tutorial has
  // to notice the merge and go on to AddMoreWagon, also after a relaunch.
  Tap("Merge");
  Until([] { return Shows(Step::AddMoreWagon); });
  Play();
  Until([] { return Shows(Step::AddMoreWagon); }, 1);
}

TEST_F(TutorialTest, EndsForAPlayerWhoseBarIsAlwaysFull) {
  setup.prefs["tutorial_index"] = static_cast<int>(Step::AddMoreWagon);
  Play();
  // With this item active the bar is never tapped here, so the tutorial must complete without
  // FillTapBar().
  ActionManager::OnShopItemActivated(ShopItemType::AutoTap);
  TapWindow(Step::AddMoreWagon, "AddWagon");
  Until([] { return ActionManager::AllTutorialsCompleted(); });
  EXPECT_FALSE(IsVisible("TutorialHand"));
}

TEST_F(TutorialTest, TheEndOfARunClosesTheStepAndWhatWasToFollow) {
  Play();
  Wait(1);
  Tap("TutorialWindow");
  // The run ends right after the tap that completes the first step, before the next one has been
  // waited for; the three seconds then leave time for a late start to show itself.
  ActionManager::GameEnd(true);
  Wait(3);
  EXPECT_FALSE(IsVisible("TutorialHand") || IsVisible("TutorialHint") || IsVisible("TutorialDimmer"));
  EXPECT_EQ(Find("TutorialWindow").Transform().Parent()->Object().Name(), "Home");
}

TEST_F(TutorialTest, TheBrickStepIsOfferedOnceEvenIfLeftUnfinished) {
  setup.prefs["Level"] = 2;
  Launch();
  // The step is seen but not carried out, so the second launch tells "offered" apart from
  // "finished".
  Until("Builder");
  Launch();
  Wait(2);
  EXPECT_FALSE(IsVisible("Builder"));
  EXPECT_TRUE(CanPress("Play"));
}

TEST_F(TutorialTest, ATutorialObjectStartsItsStepAfterTheOneItListensTo) {
  struct Sign final : TutorialObject {
    int starts = 0;
    void OnTutorialStepStarted(Step) override { ++starts; }
  };
  Play();
  auto& sign = engine::SceneObject::Create("Sign").AddComponent<Sign>();
  // stepType is the step to start and listenedStep the one whose completion triggers it, so the
  // count stays 0 until the wagon is added.
  sign.stepType = Step::MergeWagon;
  sign.listenedStep = Step::AddWagon;
  Wait(1);
  EXPECT_EQ(sign.starts, 0);
  TapWindow(Step::AddWagon, "AddWagon");
  Wait(0.2);
  EXPECT_EQ(sign.starts, 1);
  EXPECT_TRUE(Shows(Step::MergeWagon));
}

TEST_F(TutorialTest, TheHandHasEveryClipAndRepeatsADragUntilClosed) {
  StartRun();
  auto& hand = The<TutorialHand>();
  // The loop covers the enum itself, so a member added without a clip of the same name is caught
  // as soon as Play() throws for it.
  for (const auto& clip : engine::kEnumMembers<HandAnimType>) EXPECT_NO_THROW(hand.handAnim->Play(clip.name));

  auto& start = engine::SceneObject::Create("Start").Transform();
  auto& end = engine::SceneObject::Create("End").Transform();
  end.SetPosition({10, 0, 0});
  hand.StartDragHand(start, end);
  // The hand is far along its way to x = 10 at 1.4 seconds; being more than 0.5 further back 0.2
  // seconds later shows that the drag has begun again.
  Wait(1.4);
  const float farthest = hand.hand->Position().x;
  Wait(0.2);
  EXPECT_LT(hand.hand->Position().x, farthest - 0.5f);
  ActionManager::CloseTutorialHand();
  Wait(2);
  EXPECT_FALSE(IsVisible("TutorialHand"));
}

}  // namespace
