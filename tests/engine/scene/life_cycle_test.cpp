/*
 * Follows components through creation, start, frames, routines and destruction by having them
 * write to one string. Each Probe appends its object's name and the hook that ran, and Make
 * attaches one to a new object. Take returns the text and empties it, so a check covers what
 * happened since the last Take; the order of words is the order of calls. Frames last a sixtieth
 * of a second and steps a fiftieth.
 */
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Probe final : public Component {
 public:
  explicit Probe(std::string& trace) : trace(trace) {}

  Action<> created;
  int frames = 0;
  int steps = 0;

  // The word is taken by value, so the suspended routine owns its copy until the wait is over.
  Routine Note(Wait wait, std::string word) {
    co_await wait;
    trace += word + " ";
  }

 private:
  void Record(const char* hook) { trace += Object().Name() + hook + " "; }
  void OnCreate() override {
    Record(".create");
    // Runs inside the creation hook, after the record, so a handler can make further objects while
    // the scene is still being created.
    created();
  }
  void OnStart() override { Record(".start"); }
  void OnDisable() override { Record(".disable"); }
  void OnDestroy() override { Record(".destroy"); }
  void OnFrame() override { ++frames; }
  void OnStep() override { ++steps; }

  std::string& trace;
};

/// Looks itself up as soon as it is made.
class SelfFinder final : public Component {
 public:
  bool foundItself = false;

 private:
  void OnCreate() override { foundItself = Object().GetComponent<SelfFinder>().Get() == this; }
};

// A base listed before EngineTest is built first and destroyed last, so the string is still there
// for probes that write to it during the engine's teardown.
struct Trace {
  std::string trace;
};

class LifeCycleTest : protected Trace, public EngineTest {
 protected:
  Probe& Make(std::string name, Ref<Transform> parent = {}) {
    return SceneObject::Create(std::move(name), parent).AddComponent<Probe>(trace);
  }
  std::string Take() { return std::exchange(trace, {}); }
};

TEST_F(LifeCycleTest, AWiredSceneIsCreatedInHierarchyOrderBeforeAnythingStarts) {
  const Template extra("x", [this](SceneObject& root) { root.AddComponent<Probe>(trace); });
  scenes::Add("Scene", [&] {
    Probe& a = Make("a");
    Make("b");
    // The child is made after b but created before it, as the hierarchy decides. Its handler adds
    // x at that moment, so x.create falls between child and b.
    Make("child", a.Transform()).created.Add(a, [&] { extra.Instantiate(); });
    Make("hidden", a.Transform()).Object().SetActive(false);
  });
  scenes::Load("Scene");
  Frame();
  EXPECT_EQ(Take(), "a.create child.create x.create b.create a.start x.start child.start b.start ");

  extra.Prototype();
  FindObject("hidden", Inactive::Include)->SetActive(true);
  EXPECT_EQ(Take(), "hidden.create ");
  // The five are a, b, child, hidden and x; the template's prototype is not among them.
  EXPECT_EQ(FindComponents<Probe>(Inactive::Include).size(), 5u);
}

TEST_F(LifeCycleTest, AComponentIsFoundAsItsOwnClassOrAnyOfItsBasesAndAlreadyWhileItIsCreated) {
  SceneObject& plain = SceneObject::Create("plain");
  EXPECT_TRUE(plain.AddComponent<SelfFinder>().foundItself);

  plain.AddComponent<BoxCollider>();
  SceneObject& rect = SceneObject::CreateRect("rect");
  EXPECT_TRUE(plain.GetComponent<BoxCollider>());
  EXPECT_TRUE(plain.GetComponent<Collider>());
  EXPECT_FALSE(plain.GetComponent<SphereCollider>());
  EXPECT_FALSE(plain.GetComponent<Probe>());
  EXPECT_FALSE(plain.GetComponent<RectTransform>());
  EXPECT_TRUE(rect.GetComponent<RectTransform>());
  EXPECT_EQ(rect.GetComponent<Transform>().Get(), &rect.Transform());
  EXPECT_EQ(rect.Components().front()->As<const RectTransform>(), &rect.RectTransform());
}

TEST_F(LifeCycleTest, DestructionWaitsForItsTimeAndEmptiesEveryHandle) {
  const Ref parent = &Make("a");
  const Ref child = &Make("b", parent->Transform());
  Destroy(parent->Object(), 0.5f);
  // Half a second is 30 frames, so after 29 the objects still live and the next frame destroys
  // them, parent first.
  Frames(29);
  EXPECT_TRUE(child);
  Take();
  Frame();
  EXPECT_EQ(Take(), "a.disable a.destroy b.disable b.destroy ");
  // A new object may take over the freed storage, and the old handles must not come to refer to
  // it.
  Make("reuses a slot");
  EXPECT_FALSE(child);
  EXPECT_THROW(parent->Object(), std::logic_error);
}

TEST_F(LifeCycleTest, APauseStopsStepsAndGameTimeWaitsOnly) {
  Probe& probe = Make("a");
  Wait(1);
  EXPECT_EQ(probe.steps, 50);
  Take();
  time::SetScale(0);
  probe.StartRoutine(probe.Note(Seconds(0.1f), "game"));
  probe.StartRoutine(probe.Note(RealSeconds(0.1f), "real"));
  probe.StartRoutine(probe.Note(EndOfFrame(), "end"));
  Frames(6);
  // Six frames reach 0.1 seconds of real time, while the wait in game time stands still until the
  // scale is back at 1.
  EXPECT_EQ(Take(), "end real ");
  EXPECT_EQ(probe.steps, 50);
  // 60 frames before the pause and 6 during it: a pause stops steps but not frame hooks.
  EXPECT_EQ(probe.frames, 66);
  time::SetScale(1);
  Frames(6);
  EXPECT_EQ(Take(), "game ");
}

TEST_F(LifeCycleTest, RoutinesEndWhenStoppedOrDeactivatedButNotWhenDisabled) {
  Probe& probe = Make("a");
  Frame();
  probe.StartRoutine(probe.Note(NextFrame(), "deactivated"));
  probe.Object().SetActive(false);
  // Activating the object again must not revive the routine that its deactivation ended.
  probe.Object().SetActive(true);
  probe.StartRoutine(probe.Note(NextFrame(), "stopped")).Stop();
  const RoutineHandle kept = probe.StartRoutine(probe.Note(NextFrame(), "kept"));
  probe.SetEnabled(false);
  Take();
  EXPECT_TRUE(kept.IsRunning());
  Frame();
  EXPECT_EQ(Take(), "kept ");
  EXPECT_FALSE(kept.IsRunning());
}

TEST_F(LifeCycleTest, AfterALoadIsAskedForOnlyKeptObjectsAndTheTeardownRun) {
  scenes::Add("Next", [this] { Make("new"); });
  Probe& old = Make("old");
  Probe& kept = Make("kept");
  kept.Object().KeepAcrossScenes();
  Frame();
  old.StartRoutine(old.Note(NextFrame(), "old.routine"));
  kept.StartRoutine(kept.Note(NextFrame(), "kept.routine"));
  // The load is asked for at the start of a frame, before old's second handler and its waiting
  // routine get their turn; neither may run any more, while kept's routine does.
  running.frameBegan.Set(old, [] { scenes::Load(0); });
  running.frameBegan.Add(old, [this] { trace += "old.handler "; });
  Take();
  Frames(2);
  EXPECT_EQ(Take(), "kept.routine old.disable old.destroy new.create new.start ");
}

Routine Await(RoutineHandle other, std::string* trace) {
  co_await other;
  *trace += "after ";
  throw std::runtime_error("broken");
}

TEST_F(LifeCycleTest, ARoutineWaitsForAConditionOrAnotherAndItsExceptionIsCounted) {
  Probe& probe = Make("a");
  Frame();
  bool ready = false;
  Take();
  const RoutineHandle first = probe.StartRoutine(probe.Note(Until([&] { return ready; }), "first"));
  const RoutineHandle second = probe.StartRoutine(Await(first, &trace));
  Frames(3);
  EXPECT_EQ(Take(), "");
  ready = true;
  Frame();
  // The waiting routine resumes in the same frame in which the first one ends, not a frame later.
  EXPECT_EQ(Take(), "first after ");
  EXPECT_FALSE(second.IsRunning());
  EXPECT_EQ(log.TakeFaults(), std::vector<std::string>{"routine: broken"});

  probe.Object().SetActive(false);
  // Starting a routine on an inactive object yields a handle that is not running and logs one
  // fault; it does not throw.
  EXPECT_FALSE(probe.StartRoutine(probe.Note(NextFrame(), "inactive")).IsRunning());
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

TEST_F(LifeCycleTest, ALongFrameIsClamped) {
  const Probe& probe = Make("a");
  Frame(3600);
  EXPECT_EQ(time::Now(), time::kLongestFrame);
  // Five steps of 0.02 seconds make 0.1 seconds, so an hour's delay does not set off 180,000
  // steps.
  EXPECT_EQ(probe.steps, 5);
}

}  // namespace
}  // namespace engine
