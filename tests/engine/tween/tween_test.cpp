/*
 * Drives tweens and sequences through simulated frames and checks where they put a box and which
 * callbacks run, in which order. Slide moves linearly along x, so a position can be read as
 * elapsed time. Callbacks made by Note add letters to one string, so a single comparison covers
 * which calls came and in what order.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  Tween Slide(float end, float seconds) { return tween::LocalMoveX(box, end, seconds).Ease(Ease::Linear); }
  float X() const { return box->Position().x; }

  Action<> Note(char letter) {
    return {Owner::Nobody(), [this, letter] { notes += letter; }};
  }

  Ref<Transform> box = SceneObject::Create("Box").Transform();
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutLeaps) {
  for (const auto& ease : kEnumMembers<Ease>) {
    for (int i = 0; i < 1000; ++i) {
      const float t = static_cast<float>(i) / 1000;
      ASSERT_NEAR(Eased(ease.value, t), Eased(ease.value, t + 0.001f), 0.03) << ease.name << " at " << t;
    }
  }
  // 1 - 0.5 * 0.5 is 0.75, OutBack has its overshoot of a tenth near 0.58, and OutBounce first
  // touches 1 at 1 / 2.75.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 1e-3);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder) {
  const Tween slide = Slide(2, 0.5f).Relative().Delay(0.5f).Loops(2, Loop::Yoyo);
  slide.OnStart(Note('s')).OnPlay(Note('p')).OnStepComplete(Note('l')).OnComplete(Note('c')).OnKill(
      Note('k'));
  Wait(0.25);
  // The box moves during the delay, so the relative slide has to run from 10 to 12 and back, not
  // from 0.
  box->SetPosition({10, 0, 0});
  EXPECT_EQ(notes, "");
  Wait(0.75);
  EXPECT_NEAR(X(), 12, 1e-4);
  Wait(0.5);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "spllck");
  EXPECT_FALSE(slide);
  slide.Complete();
  EXPECT_EQ(notes, "spllck");
}

TEST_F(TweenTest, FromFormsApplyAtOnceEvenWhenDelayed) {
  box->SetPosition({1, 0, 0});
  // From swaps the ends: the box jumps to 5 at once and returns to the 1 it stood at. From with a
  // value starts there and keeps the given end, here 0 to 2.
  Slide(5, 0.5f).Delay(1).From();
  tween::Scale(box, 2, 0.5f).Delay(1).From(0);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(box->LocalScale(), Vec3(0));
  Wait(1.5);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveDuringAPause) {
  time::SetScale(0);
  Slide(1, 0).OnStart(Note('g'));
  Slide(1, 0.1f).Update(UpdateType::Step).OnStart(Note('s'));
  tween::MoveY(box, 1, 0.1f).Update(UpdateType::Step).RealTime().OnComplete(Note('r'));
  tween::Scale(box, 2, 0).RealTime().OnComplete(Note('z'));
  EXPECT_EQ(notes, "");
  Wait(0.1);
  EXPECT_EQ(notes, "zr");
  EXPECT_EQ(box->Position(), Vec3(0, 1, 0));
  EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, AStepTweenMovesEvenlyFromFrameToFrame) {
  Slide(60, 1).Update(UpdateType::Step).OnUpdate(Note('u'));
  Frames(2);
  for (int frame = 3; frame <= 60; ++frame) {
    Frame();
    ASSERT_NEAR(X(), frame, 1e-3);
  }
  // 50 updates fall in these 60 frames, so some frames have none, yet the box was seen to move one
  // unit from frame to frame.
  EXPECT_EQ(notes.size(), 50u);
}

struct Waiter final : Component {
  Routine Look(Tween tween, float seconds) {
    co_await Seconds(seconds);
    sawItEnded = !tween;
  }
  bool sawItEnded = false;
};

TEST_F(TweenTest, EndsBeforeAWaitOfTheSameLength) {
  for (const float seconds : {0.f, 0.1f, 0.25f, 0.3f, 0.71f}) {
    auto& waiter = Spawn<Waiter>();
    // Both come due together, and the tween must have ended before the routine resumes and looks.
    waiter.StartRoutine(waiter.Look(Slide(1, seconds), seconds));
    Wait(1);
    EXPECT_TRUE(waiter.sawItEnded) << seconds;
  }
}

TEST_F(TweenTest, IsControlledById) {
  Slide(10, 1).Id(7).OnPause(Note('w')).OnPlay(Note('p')).OnComplete(Note('c')).OnKill(Note('k'));
  const Tween other = tween::MoveY(box, 1, 5).Id("7");
  Wait(0.5);
  tween::Pause(7);
  Wait(0.5);
  tween::Play(7);
  Wait(0.1);
  tween::Kill(7);
  // 0.5 seconds before the pause and 0.1 after it make 6 of 10 units. The number 7 and the text
  // "7" are different ids, so the other tween lives on.
  EXPECT_NEAR(X(), 6, 1e-3);
  EXPECT_EQ(notes, "pwpk");
  EXPECT_TRUE(other);

  // The callback starts a tween under the very id that is being completed, and the count of 0
  // expects that one to be over too.
  other.OnComplete(box, [this] { Slide(0, 1).Id("7"); });
  tween::Complete(std::string("7"));
  EXPECT_EQ(box->Position().y, 1);
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, CompletingAnEndlessPulseLeavesItAtItsStart) {
  const Tween pulse = Slide(1, 0.5f).Loops(kEndless, Loop::Yoyo);
  Wait(1.25);
  pulse.Complete();
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, SeeksAcrossPassesAndPlaysBackwardsAtItsOwnSpeed) {
  const Tween lap = Slide(10, 10).Loops(kEndless).OnStepComplete(Note('l'));
  lap.GoTo(10 * 1000 + 1);
  EXPECT_NEAR(X(), 1, 1e-5);
  EXPECT_EQ(lap.CompletedPasses(), 1000);
  EXPECT_EQ(notes, "");

  lap.SetTimeScale(2);
  lap.PlayBackwards();
  Wait(1);
  // One second at double speed goes back from 1 to -1, which is 9 in the pass before, and crosses
  // one boundary.
  EXPECT_NEAR(lap.Position(), 9, 1e-6);
  EXPECT_EQ(notes, "l");

  lap.GoTo(1);
  Wait(1);
  // From 1 there is less left than the 2 it would cover, so it stops at the very start, and
  // playing forwards counts from 0.
  EXPECT_FALSE(lap.IsPlaying());
  lap.PlayForwards();
  Wait(1);
  EXPECT_NEAR(X(), 2, 1e-4);
}

TEST_F(TweenTest, EndsWithItsTargetButNotWithItsActivity) {
  const Tween slide = Slide(1, 1).OnComplete(Note('c')).OnKill(Note('k'));
  box->Object().SetActive(false);
  Wait(0.5);
  EXPECT_NEAR(X(), 0.5, 1e-4);
  DestroyNow(box->Object());
  Wait(1);
  EXPECT_FALSE(slide);
  EXPECT_EQ(notes, "k");
}

TEST_F(TweenTest, NothingRunsOnceASceneLoadIsAskedFor) {
  scenes::Add("Empty", [] {});
  Slide(1, 0).OnComplete(box, [] { scenes::Load(0); });
  Slide(2, 0).OnComplete(Note('c'));
  Frames(2);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensOrThrow) {
  // The first update kills its own tween and the one due after it, then starts a hundred more,
  // whose turn comes in the next frame.
  Slide(1, 1).OnUpdate(box, [this] {
    tween::KillAll();
    for (int i = 0; i < 100; ++i) Slide(5, 0).OnComplete(Note('n'));
  });
  Slide(1, 0).OnComplete(Note('x'));
  Frame();
  EXPECT_EQ(notes, "");
  Frame();
  EXPECT_EQ(notes, std::string(100, 'n'));

  tween::Value(box, 0.f, 1.f, 1, [](float) { throw std::runtime_error("broken"); });
  Wait(0.5);
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST_F(TweenTest, MayCompleteItselfButNotAfterLosingItsTarget) {
  Slide(4, 1).Id(1).OnUpdate(box, [] { tween::Complete(1); }).OnComplete(Note('c'));
  Frame();
  EXPECT_EQ(X(), 4);
  Slide(0, 1).Id(1).OnComplete(Note('x'));
  DestroyNow(box->Object());
  tween::Complete(1);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, AnIntegerIsRounded) {
  int shown = 0;
  tween::Value(box, 10, 0, 10, [&](int value) { shown = value; }).Ease(Ease::Linear);
  Wait(0.4);
  // 9.6 is shown as 10 and later 9.4 as 9; cutting off the decimals would show 9 for both.
  EXPECT_EQ(shown, 10);
  Wait(0.2);
  EXPECT_EQ(shown, 9);
}

TEST_F(TweenTest, ASequencePlaysItsMembersOnOneClock) {
  Sequence(box)
      .Append(Slide(2, 1).Delay(1).OnComplete(Note('m')))
      .Join(tween::MoveY(box, 1, 0.5f))
      .AppendInterval(1)
      .Append(Slide(6, 1).OnComplete(Note('e')))
      .OnComplete(Note('c'))
      .SetTimeScale(2);
  // The clock runs at double speed, so 0.75 seconds are 1.5 on it: the slide is halfway after its
  // delay of 1, and the joined move is over. At 3.5 the last slide is halfway from 2 to 6.
  Wait(0.75);
  EXPECT_TRUE(Near(box->Position(), {1, 1, 0}));
  Wait(1);
  EXPECT_NEAR(X(), 4, 1e-3);
  Wait(0.25);
  EXPECT_EQ(notes, "mec");
  EXPECT_EQ(tween::Count(), 0);
}

TEST_F(TweenTest, ALoopingSequenceRewindsItsMembers) {
  for (const auto& [loop, expected] : {std::pair(Loop::Yoyo, 3.f), std::pair(Loop::Restart, 0.5f)}) {
    box->SetPosition({});
    notes.clear();
    const Tween both =
        Sequence(box).Append(Slide(1, 1)).Append(Slide(5, 1).OnComplete(Note('e'))).Loops(kEndless, loop);
    // Half a second into the second pass, Yoyo is halfway back from 5 to 1, and Restart halfway
    // from 0 to 1. Rewinding must not call the member's OnComplete again.
    Wait(2.5);
    EXPECT_NEAR(X(), expected, 1e-3);
    EXPECT_EQ(notes, "e");
    Wait(1.75);
    EXPECT_NEAR(X(), 0.25, 1e-3);
    both.Kill();
  }
}

}  // namespace
}  // namespace engine
