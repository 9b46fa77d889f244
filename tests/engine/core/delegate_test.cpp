/*
 * Checks how delegates treat their handlers while being raised, and the names an enum gets from
 * its declaration. Handlers belong to an owner, here a Listener that derives from Tracked, and are
 * no longer called once it is gone. The cases change the list, destroy an owner or throw in the
 * middle of a raise.
 */
#include "engine/core/delegate.h"

#include "engine/core/enum.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Listener : Tracked {
  int calls = 0;
  void Count() { ++calls; }
  int Answer(int question) const { return question + calls; }
};

using DelegateTest = EngineTest;

TEST_F(DelegateTest, RaisesASnapshotAndRemovesOneRegistrationAtATime) {
  Listener listener;
  Action<> event;
  // The first handler takes away one Count per raise, but each raise works on the list as it was
  // at its start. So the first still calls both and gives 2, the second calls the one left and
  // gives 3, and the third finds none.
  event.Add(&listener, [&] { event.Remove(&listener, &Listener::Count); });
  event.Add(&listener, &Listener::Count);
  event.Add(&listener, &Listener::Count);
  for (const int expected : {2, 3, 3}) {
    event();
    EXPECT_EQ(listener.calls, expected);
  }
}

TEST_F(DelegateTest, AHandlerEndsWithItsOwnerEvenInTheMiddleOfARaise) {
  auto listener = std::make_unique<Listener>();
  // The first handler destroys the owner of the second, which must then be skipped within the same
  // raise and no longer be counted.
  Action<> event(Owner::Nobody(), [&] { listener.reset(); });
  event.Add(listener.get(), [] { FAIL(); });
  event();
  EXPECT_EQ(event.Count(), 1);
}

TEST_F(DelegateTest, AnExceptionIsCountedAndLaterHandlersStillRun) {
  Listener listener;
  Action<> event(&listener, [] { throw std::runtime_error("broken"); });
  event.Add(&listener, &Listener::Count);
  event();
  EXPECT_EQ(listener.calls, 1);
  // The exception does not reach the caller. It ends up in the log as a fault, which is taken out
  // here.
  EXPECT_EQ(log.TakeFaults(), std::vector<std::string>{"handler: broken"});
}

TEST_F(DelegateTest, AQueryGivesTheLastLivingAnswerOrThrows) {
  Delegate<int(int)> query;
  EXPECT_THROW(query(1), UnansweredQuery);
  Listener first;
  query.Set(&first, &Listener::Answer);
  {
    Listener second;
    query.Add(&second, [](int) { return 7; });
    // Both handlers are alive and the one added last answers. When second leaves its scope the
    // answer falls back to first: 1 + 0 calls = 1.
    EXPECT_EQ(query(1), 7);
  }
  EXPECT_EQ(query(1), 1);
}

ENGINE_ENUM(Fruit, (None, -1), (Apple, 4, "an apple"));

TEST(EnumTest, NamesAndDescriptionsComeFromTheDeclaration) {
  EXPECT_EQ(EnumName(Fruit::None), "None");
  // A value without a declared member is named by its number. kEnumMembers follows the order of
  // declaration, so index 1 is Apple although its value is 4.
  EXPECT_EQ(EnumName(Fruit{9}), "9");
  EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit{4});
  EXPECT_EQ(kEnumMembers<Fruit>[1].description, "an apple");
}

}  // namespace
}  // namespace engine
