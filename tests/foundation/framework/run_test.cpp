/*
 * Checks scheduled calls frame by frame: when they fire, what ends them and how their handles read
 * afterwards. The timing tests raise one counter in the fixture and compare it, as a string of
 * digits, with the frames on which calls are due. The last tests cover two singleton bases, one
 * that reports a missing or doubled instance and one that makes its instance on demand.
 */
#include "foundation/framework/run.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "foundation/framework/routine_host.h"
#include "foundation/framework/simple_event.h"
#include "support/engine_test.h"

namespace {

class RunTest : public EngineTest {
 protected:
  using Run = ::Run;

  engine::Action<> Count() {
    return {owner, [this] { ++calls; }};
  }

  /// The count of calls now and after each of that many frames.
  std::string CallsByFrame(int frames) {
    // The first digit is taken before a frame passes, so six frames give seven digits. Counts must
    // stay below 10 for a digit to stand for one frame.
    std::string counts = std::to_string(calls);
    for (int i = 0; i < frames; ++i) {
      Frame();
      counts += std::to_string(calls);
    }
    // Lets a test compare a second string that starts from zero again.
    calls = 0;
    return counts;
  }

  engine::Tracked owner;
  int calls = 0;
};

TEST_F(RunTest, GameTimeStandsStillInAPauseAndRealTimeDoesNot) {
  engine::time::SetScale(0);
  const Run scaled = Run::After(0.1f, Count());
  const Run real = Run::AfterRealtime(0.1f, Count());
  Wait(1);
  EXPECT_TRUE(real.IsDone() && !scaled.IsDone());
  // None of the second spent at scale 0 counts for the scaled call. Its whole 0.1 seconds still
  // lie ahead, and it fires on the sixth frame from here.
  engine::time::SetScale(1);
  EXPECT_EQ(CallsByFrame(6), "1111112");
}

TEST_F(RunTest, AnAbortedCallRunsOutWithoutCalling) {
  const Run run = Run::After(0.1f, Count());
  run.Abort();
  // An empty handle accepts an abort as well.
  Run().Abort();
  // Aborting takes away the call, not the wait: the handle turns done on the sixth frame, when the
  // 0.1 seconds are up.
  Frames(5);
  EXPECT_FALSE(run.IsDone());
  Frame();
  EXPECT_TRUE(run.IsDone());
  EXPECT_EQ(calls, 0);
}

TEST_F(RunTest, CallsEndWithTheirOwnerAndWithTheScene) {
  Run repeat;
  {
    const engine::Tracked brief;
    // The owner dies with this block, before the first call is due. The repeat then ends without
    // raising the counter, which the leading 0 of "011" confirms further down.
    repeat = Run::Every(1, 1, {brief, [this] { ++calls; }});
  }
  Wait(1.1);
  EXPECT_TRUE(repeat.IsDone());

  const Run dropped = Run::After(0.1f, Count());
  engine::scenes::Add("Next", [] {});
  engine::scenes::Load("Next");
  Wait(1);
  // The scene change discards the pending call instead of finishing it, so the handle stays undone
  // long after its time.
  EXPECT_FALSE(dropped.IsDone());
  // A single call with no delay still waits for the next frame, unlike a repeat with no initial
  // delay.
  Run::After(0, Count());
  EXPECT_EQ(CallsByFrame(2), "011");
}

// A delay of zero or less is a number of frames, its size rounded to the nearest whole and halves
// to the even one. So -2.5 waits 2 frames and -3.5 waits 4: the third row calls on frames 2 and 6.
// An initial delay that rounds to zero, such as -0.4, calls at once. Positive delays are seconds.
TEST_F(RunTest, RepeatsCountFramesForDelaysThatAreNotPositive) {
  for (const auto& [initialDelay, delay, counts] : {std::tuple{0.f, 0.f, "1234567"},
                                                    {-0.4f, -2.f, "1122334"},
                                                    {-2.5f, -3.5f, "0011112"},
                                                    {-3.f, 1.f, "0001111"},
                                                    {0.05f, 0.05f, "0001112"}}) {
    const Run run = Run::Every(initialDelay, delay, Count());
    EXPECT_EQ(CallsByFrame(6), counts) << initialDelay << ", " << delay;
    // Otherwise this repeat would go on counting into the next row.
    run.Abort();
  }
}

TEST_F(RunTest, LerpStartsAtOnceAndEndsAtExactlyOne) {
  std::vector<float> values;
  const engine::Action<float> record(owner, [&](float progress) { values.push_back(progress); });
  Frame(0.0625);
  const Run run = Run::Lerp(0.25f, record);
  // Frames of 0.0625 seconds divide 0.25 seconds into quarters. These fractions are exact in
  // binary, which is why the values can be compared without a tolerance.
  for (int i = 0; i < 4; ++i) Frame(0.0625);
  EXPECT_TRUE(run.IsDone());
  // A length of zero reports a single 1 without a frame passing.
  Run::Lerp(0, record);
  EXPECT_EQ(values, (std::vector{0.25f, 0.5f, 0.75f, 1.f, 1.f}));
}

TEST_F(RunTest, AnActionIsBoundToAnEventUntilAborted) {
  SimpleEvent event;
  event.Add(Count());
  const Run run = Run::OnDelegate(event, Count());
  event.Run();
  run.Abort();
  Frame();
  event.Run();
  // The first raise reaches both actions and the second just the one added directly: 2 + 1 = 3.
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(run.IsDone());
}

// Takes the handle by value, so the coroutine keeps its own copy while suspended. A reference to
// the caller's temporary would dangle.
engine::Routine AwaitRun(::Run run) { co_await run.WaitFor(); }

TEST_F(RunTest, RunsCanWaitForEachOther) {
  const Run follower = Run::Routine(AwaitRun(Run::After(0.5f, {}))).ExecuteWhenDone(Count());
  Wait(0.45);
  EXPECT_EQ(calls, 0);
  Wait(0.2);
  EXPECT_EQ(calls, 1);
  // The handle of the follow-up does not turn done, although its call has been made.
  EXPECT_FALSE(follower.IsDone());
}

TEST_F(RunTest, ImmediateRunsAreDrawnUntilTheirTimeIsUpOrTheirWindowIsClosed) {
  Run::OnGUI(0.05f, Count());
  EXPECT_EQ(CallsByFrame(4), "01222");

  // Closes the window from inside its own third drawing, so the count stops at 3 however many
  // frames follow.
  const engine::Action<Run::CTempWindow&> draw(owner, [this](Run::CTempWindow& window) {
    if (++calls == 3) window.Close();
  });
  // The test holds the window weakly, so that it can see below that closing releases the last
  // owner.
  const std::weak_ptr window = Run::CreateGUIWindow({10, 10, 200, 100}, "Tools", draw);
  EXPECT_EQ(window.lock()->winID, 1340);
  EXPECT_EQ(CallsByFrame(5), "012333");
  EXPECT_EQ(RoutineHost::Instance().ScheduledOnGUIItems(), 0);
  EXPECT_TRUE(window.expired());
  EXPECT_EQ(Run::CreateGUIWindow({}, "More", draw)->winID, 1341);
}

struct Lighthouse final : Singleton<Lighthouse> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsItsOneInstanceAndDestroysAllOfSeveral) {
  EXPECT_FALSE(Lighthouse::Instance());
  const engine::Ref first = &Spawn<Lighthouse>();
  EXPECT_EQ(Lighthouse::Instance(), first);

  const engine::Ref second = &Spawn<Lighthouse>();
  EXPECT_EQ(Lighthouse::Instance(), first);
  // Looking for the instance while two exist clears it at once and logs the message. Both objects
  // are gone after the next frame.
  Lighthouse::SetInstance(first->Transform());
  EXPECT_FALSE(Lighthouse::Instance());
  EXPECT_TRUE(log.Contains("You have more than one Lighthouse in the scene."));
  Frame();
  EXPECT_FALSE(first || second);
}

struct Harbour final : BehaviourSingleton<Harbour> {};

TEST_F(SingletonTest, ABehaviourSingletonIsFoundOrMadeOnFirstUse) {
  Harbour& made = Harbour::Instance();
  EXPECT_EQ(made.Object().Name(), "Harbour");
  EXPECT_EQ(&Harbour::Instance(), &made);
  EXPECT_EQ(engine::FindComponents<Harbour>().size(), 1u);

  // The new scene brings its own instance, on an object with another name. It has to be found
  // there, in place of the one made earlier.
  engine::scenes::Add("Port", [] { engine::SceneObject::Create("Quay").AddComponent<Harbour>(); });
  engine::scenes::Load("Port");
  Frame();
  EXPECT_EQ(Harbour::Instance().Object().Name(), "Quay");
}

}  // namespace
