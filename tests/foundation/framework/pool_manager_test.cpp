/*
 * Checks how the pool manager creates, lends, takes back and replaces objects, and how the pool
 * table marks incomplete rows. Init in the fixture builds a table with one row that lacks a
 * template and one rocket row of the wanted size, registers it and starts the manager. The
 * rocket's hooks write each event to a shared story, so one comparison covers the order of events
 * and the object's state at each of them.
 */
#include "foundation/framework/pool_manager.h"

#include <fmt/format.h>

#include "foundation/framework/pool_container.h"
#include "foundation/framework/pooled_object.h"
#include "support/engine_test.h"

namespace {

using engine::SceneObject;
using PoolManager::GetItemFromPool;
using PoolManager::ReturnItemToPool;

class PoolTest : public EngineTest {
 protected:
  static constexpr PoolType kType = PoolType::Rocket;

  void Init(int size) {
    const engine::Template rocket("Rocket", [this](SceneObject& root) {
      root.Transform().SetLocalPosition({0, 7, 0});
      // The active flag and the height are read when the hook runs, so the story shows whether an
      // event comes before or after the object is moved or switched.
      const auto note = [this, &root](const char* what) {
        return engine::Action<>(root, [=, this, &root] {
          story += fmt::format("{} {} at {}; ", what, root.ActiveSelf(), root.Transform().Position().y);
        });
      };
      auto& hooks = root.AddComponent<PoolableObject>();
      hooks.onObjectCreated = note("made");
      hooks.onObjectGetFromPool = note("got");
      hooks.onObjectReturnToPool = note("returned");
    });
    // The tests address these rows by index: 0 has no template, 1 is the rocket.
    table->pools = {{PoolType::Wagon, {}, 3}, {kType, rocket, size}};
    engine::resources::Add("PoolContainer", [this] { return table; });
    PoolManager::Init();
  }

  std::shared_ptr<PoolContainer> table = std::make_shared<PoolContainer>();
  std::string story;
};

TEST_F(PoolTest, AnObjectIsToldOfEachStageOfItsLife) {
  Init(1);
  engine::Transform& hand = SceneObject::Create("Hand").Transform();
  hand.SetPosition({0, 100, 0});
  // The position is in world space: the rocket stands at 2 although its parent is at 100. The
  // callback runs before the object's own hook.
  const auto rocket = GetItemFromPool(kType, {0, 2, 0}, hand, [&](SceneObject&) { story += "ordered; "; });
  EXPECT_EQ(rocket->Transform().Parent(), &hand);
  EXPECT_EQ(rocket->Name(), fmt::format("Rocket :{}", rocket->HashCode()));

  ReturnItemToPool(rocket, kType);
  EXPECT_FALSE(rocket->ActiveSelf());
  EXPECT_EQ(rocket->Transform().Parent(),
            engine::FindObject("PoolManagerParent")->Transform().Find("Rocket"));
  // A request without arguments detaches the object but leaves it where it was, hence the last "at
  // 2". The hook for the return sees the object still active.
  EXPECT_FALSE(GetItemFromPool(kType)->Transform().Parent());
  EXPECT_EQ(story, "made false at 7; ordered; got true at 2; returned true at 2; got true at 2; ");
}

TEST_F(PoolTest, GrowsByOneAndHandsOutInTheOrderOfReturn) {
  Init(0);
  const auto first = GetItemFromPool(kType);
  const auto second = GetItemFromPool(kType);
  // The second return of the same object is ignored. The queue holds second and first, so the
  // third request below has to create another object.
  for (const auto& object : {second, first, second}) ReturnItemToPool(object, kType);
  EXPECT_EQ(GetItemFromPool(kType), second);
  EXPECT_EQ(GetItemFromPool(kType), first);
  EXPECT_EQ(PoolManager::GetPoolSize(kType), 2);
  EXPECT_NE(GetItemFromPool(kType), second);
  EXPECT_EQ(PoolManager::GetPoolSize(kType), 3);
  // Growth counts in the manager and leaves the size written in the table alone.
  EXPECT_EQ(table->pools[1].size, 0);
}

TEST_F(PoolTest, ObjectsDestroyedWhileQueuedArePassedOver) {
  Init(1);
  const auto doomed = GetItemFromPool(kType);
  ReturnItemToPool(doomed, kType);
  engine::DestroyNow(doomed);
  // The object is already dead here, so neither this return nor the entry left in the queue may be
  // handed out.
  ReturnItemToPool(doomed, kType);
  EXPECT_TRUE(GetItemFromPool(kType));
}

TEST_F(PoolTest, ATypeWithoutAPoolGivesNothingAndKeepsNothing) {
  Init(1);
  EXPECT_TRUE(log.Contains("Wagon (101) has no template"));
  EXPECT_FALSE(PoolManager::GetItemTemplate(PoolType::Wagon));
  EXPECT_FALSE(GetItemFromPool(PoolType::Turret_3));
  EXPECT_TRUE(log.Contains("Pool with tag Turret_3doesnt exist"));

  const auto rocket = GetItemFromPool(kType);
  // No pool can take it back under this type, so the object is destroyed, which shows after the
  // next frame.
  ReturnItemToPool(rocket, PoolType::Turret_3);
  Frame();
  EXPECT_FALSE(rocket);
}

TEST_F(PoolTest, TheTableMarksTheRowsThatLackATemplate) {
  Init(1);
  const Pool& wagons = table->pools[0];
  const Pool& rockets = table->pools[1];
  EXPECT_EQ(PoolContainer::RowLabel(wagons), "Wagon (101)");
  EXPECT_EQ(PoolContainer::RowLabel({PoolType::Turret_8}), "Turret_8 (1009)");
  EXPECT_EQ(PoolContainer::RowTint(wagons), engine::Color::Hex(0xFF0000));
  EXPECT_EQ(PoolContainer::RowTint(rockets), engine::kWhite);
  EXPECT_EQ(table->TableTint(), engine::Color::Hex(0xFFFF00));
  // Erasing moves the rocket row to the front, so the two references above must not be used for
  // their old rows after this.
  table->pools.erase(table->pools.begin());
  EXPECT_EQ(table->TableTint(), engine::kWhite);
}

}  // namespace
