/*
 * Checks when the play button shows, that it starts a single run, and which tutorial step it
 * begins. The fixture answers the button's questions through ActionManager from plain fields, so a
 * test changes a field, raises an event or presses, and then looks at the button or at the
 * recorded steps.
 */
#include "gameplay/hud/play_button.h"

#include "engine/ui/button.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/lockable_room.h"
#include "foundation/state/pref_manager.h"
#include "support/platform_test.h"

namespace {

using Steps = std::vector<TutorialStepType>;
using enum TutorialStepType;

struct Room final : engine::Component, ILockableRoom {
  bool locked = false;
  bool IsLockedRoom() const override { return locked; }
};

/// The button alone, with the test answering for the tutorial, the train and the rooms.
class PlayButtonTest : public PlatformTest {
 protected:
  // The members declared below are initialised before this body runs, so room and button already
  // exist. The handlers are in place before PlayButton is added, and they read the fields at each
  // call, so later changes count.
  PlayButtonTest() {
    ActionManager::GetCollectionRoom.Set(room, [this](int) { return engine::Ref<ILockableRoom>(room); });
    ActionManager::AllTutorialsCompleted.Set(room, [] { return false; });
    ActionManager::CurrentTutorial.Set(room, [this] { return current; });
    ActionManager::HasMergeableWagon.Set(room, [this] { return pair; });
    ActionManager::OnTutorialStepStarted.Add(room,
                                             [this](TutorialStepType step) { started.push_back(step); });
    button.Object().AddComponent<PlayButton>();
  }

  // Setting the flag alone tells the button nothing; the room event makes it look again.
  bool ShowsInRoom(bool locked) {
    room.locked = locked;
    ActionManager::OnActiveCollectionRoomChanged(1);
    return button.Object().ActiveSelf();
  }

  Room& room = Spawn<Room>();
  engine::Button& button = Spawn<engine::Button>();
  TutorialStepType current = None;
  bool pair = false;
  Steps started;
};

TEST_F(PlayButtonTest, ShowsOnlyAfterTheGiftStepBeforeTheRunOnAnUnlockedRoomAndStartsOneRun) {
  int runs = 0;
  GameManager::Instance().GameStart.Add(room, [&] { ++runs; });
  EXPECT_FALSE(ShowsInRoom(false));
  EXPECT_FALSE(ShowsInRoom(true));
  ActionManager::DailyGiftPanelStateCompleted();
  // The room was last set to locked, so the end of the gift step alone does not show the button.
  EXPECT_FALSE(button.Object().ActiveSelf());
  EXPECT_TRUE(ShowsInRoom(false));

  button.clicked();
  button.clicked();
  EXPECT_FALSE(ShowsInRoom(false));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(PrefManager::GetTutorialIndex(), 999) << "A step that it does not know ends the tutorial";
}

TEST_F(PlayButtonTest, StartsTheStepThatIsDue) {
  // A due AddWagon turns into MergeWagon when a pair is already there; the other rows start the
  // step that is due.
  for (const auto& [step, mergeable, expected] : {std::tuple{AddWagon, false, AddWagon},
                                                  {AddWagon, true, MergeWagon},
                                                  {MergeWagon, true, MergeWagon},
                                                  {AddMoreWagon, true, AddMoreWagon},
                                                  {AutoTap, false, AutoTap}}) {
    // A press after the run has started has no effect, so the state left by the previous row must
    // go.
    engine::DestroyNow(GameManager::Instance().Object());
    current = step;
    pair = mergeable;
    button.clicked();
    // The exchange also empties the record for the next row.
    EXPECT_EQ(std::exchange(started, {}), Steps{expected});
  }
}

TEST_F(PlayButtonTest, TheMergeStepWaitsForTheWagonThatMakesAPair) {
  current = MergeWagon;
  button.clicked();
  ActionManager::IncrementButtonProcessCompleted(IncrementButtonType::AddWagon);
  pair = true;
  // A pair is there now, but the event reports a merge and not an added wagon, so the step keeps
  // waiting.
  ActionManager::IncrementButtonProcessCompleted(IncrementButtonType::Merge);
  EXPECT_EQ(started, Steps{});

  ActionManager::IncrementButtonProcessCompleted(IncrementButtonType::AddWagon);
  // The second added wagon must not start the step again.
  ActionManager::IncrementButtonProcessCompleted(IncrementButtonType::AddWagon);
  EXPECT_EQ(started, Steps{MergeWagon});
}

}  // namespace
