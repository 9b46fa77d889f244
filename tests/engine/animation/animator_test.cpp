/*
 * Drives an Animator with two clips over one arm and reads back the arm's pose and a string of
 * letters. The fixture builds both clips, and their events append a letter each, so notes shows
 * which events came and in what order. Idle is selected by Mode 0 and loops, while Attack is
 * selected by kAttack and plays once.
 */
#include "engine/animation/animator.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  static constexpr int kAttack = 9;

  AnimatorTest() {
    arm.SetLocalPosition({1, 0, 0});
    animator.selector = "Mode";
    animator.Add("Idle", 1, 0).Looping().Bob(arm, kUp).Event(1, Note('i')).SpeedFrom("pace");
    // The later event is added first on purpose of the check: notes has to read "fe", by time and
    // not by order of adding.
    animator.Add("Attack", 1, kAttack)
        .Move(arm, {{0.5f, {0, 0, 2}}})
        .Turn(arm, {{0.5f, {0, 90, 0}}})
        .Event(1, Note('e'))
        .Event(0.5f, Note('f'));
  }

  Action<> Note(char letter) {
    return {animator, [this, letter] { notes += letter; }};
  }

  Animator& animator = Spawn<Animator>();
  // The arm hangs under the animator's object, so animator has to be declared before it.
  Transform& arm = SceneObject::Create("Arm", animator.Transform()).Transform();
  std::string notes;
};

TEST_F(AnimatorTest, FadesIntoTheSelectedClipAndPosesFromRest) {
  Wait(0.25);
  // A quarter of the way through the loop the bob is at its top, one unit above the rest position.
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 1, 0}));
  arm.SetLocalScale(Vec3(3));
  animator.SetInt("Mode", kAttack);
  Frame();
  // One frame into the attack the arm is still near the height of the bob, so the clips blend
  // instead of jumping.
  EXPECT_GT(arm.LocalPosition().y, 0.8f);
  Frames(29);
  // Thirty frames make half a second, where the keys peak: the rest position {1, 0, 0} plus {0, 0,
  // 2}. The scale, which no clip moves, keeps its new value throughout.
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 2}));
  EXPECT_TRUE(Near(arm.Forward(), kRight));
  Wait(2);
  EXPECT_TRUE(Near(arm.LocalPosition(), {1, 0, 0}));
  EXPECT_EQ(arm.LocalScale(), Vec3(3));
  EXPECT_EQ(notes, "fe");
  EXPECT_THROW(animator.Play("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, EveryAttackRaisesItsEventsAgain) {
  animator.SetInt("Mode", kAttack);
  Wait(0.75);
  // Setting the same value in mid-clip does not restart it, or the "e" at the end would not come
  // 0.25 seconds later. Once the clip is over the same call starts it again, and Replay restarts
  // it even halfway, giving "fef" and then "fe".
  animator.SetInt("Mode", kAttack);
  Wait(0.25);
  EXPECT_EQ(notes, "fe");
  animator.SetInt("Mode", kAttack);
  Wait(0.75);
  animator.Replay();
  Wait(1);
  EXPECT_EQ(notes, "feffe");
}

TEST_F(AnimatorTest, AClipThatAnEventReplacesRaisesNoMore) {
  // The clip is shorter than a frame, so both its events fall due at once. The first switches to
  // Idle, and the "x" must then be dropped.
  animator.Add("Spell", 0.01f).Event(0.5f, {animator, [this] { animator.Play("Idle"); }}).Event(1, Note('x'));
  animator.Play("Spell");
  Wait(1.1);
  EXPECT_EQ(notes, "i");
}

TEST_F(AnimatorTest, FollowsItsSpeedsAndClock) {
  animator.speed = 2;
  animator.SetFloat("pace", 1.5f);
  Wait(1);
  // The two speeds multiply: 2 * 1.5 = 3 rounds of the loop in a second.
  EXPECT_EQ(notes, "iii");
  time::SetScale(0);
  Wait(1);
  EXPECT_EQ(notes, "iii");
  animator.realTime = true;
  Wait(1);
  EXPECT_EQ(notes, "iiiiii");
}

}  // namespace
}  // namespace engine
