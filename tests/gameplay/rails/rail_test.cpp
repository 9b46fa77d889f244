/*
 * Builds a rectangular rail of four nodes and checks its loop path, the walks from node to node
 * and the lending of points. The queries through ActionManager are made after Init, which the rail
 * needs before it has a path to give.
 */
#include "gameplay/rails/rail.h"

#include "gameplay/rails/hexagonal_path_data.h"
#include "gameplay/rails/path_node.h"
#include "gameplay/rails/point.h"
#include "support/engine_test.h"
#include "support/rail_builder.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

class RailTest : public EngineTest {
 protected:
  // Declared before rail, because members are initialised in this order and BuildRail reads the
  // corners.
  const std::vector<Vec3> corners{{0, 0, 0}, {3, 0, 0}, {3, 0, 4}, {0, 0, 4}};
  Rail& rail = BuildRail({}, corners);

  Ref<Point> AddPoint(Vec3 position) {
    SceneObject& object = SceneObject::Create("Point", rail.Transform());
    object.Transform().SetPosition(position);
    return object.AddComponent<Point>();
  }
};

TEST_F(RailTest, EachLoopPathIsANewRecordThroughTheNodes) {
  EXPECT_FALSE(rail.GetLoopPath());
  rail.Init();
  const auto loop = ActionManager::GetLoopPath();
  EXPECT_EQ(loop->path, corners);
  loop->SetPathTime(2);
  // The three sides 3 + 4 + 3 make 10, and at a speed of 2 that takes 5; the fourth side would
  // make it 7.
  EXPECT_FLOAT_EQ(loop->pathTime, 5) << "the way back to the start does not count";
  EXPECT_EQ(ActionManager::GetLoopPath()->pathTime, 0);
}

TEST_F(RailTest, AWalkGoesRoundAwayFromWhereItCameAndEndsAtADeadEnd) {
  rail.Init();
  const auto& nodes = rail.PathNodes();
  // Having come from node 1, the walk leaves node 0 towards node 3 and so goes round the other
  // way.
  const auto walk = ActionManager::GetHexagonalPath({}, {}, nodes[1], 0);
  EXPECT_EQ(walk->path, (std::vector{corners[0], corners[3], corners[2], corners[1]}));
  EXPECT_EQ(walk->lastNodes, (std::array{nodes[2], nodes[1]}));

  nodes[1]->neighbourNodes = {nodes[0]};
  // Node 1 now leads back to node 0 alone, so the walk stops there.
  EXPECT_EQ(rail.GetHexagonalPath({}, nodes[0], nodes[3], 0)->path, (std::vector{corners[0], corners[1]}));
  EXPECT_EQ(nodes[0]->priorityIndex, 2);
  EXPECT_EQ(nodes[1]->priorityIndex, 1);

  nodes[2]->neighbourNodes = nodes;
  std::erase(nodes[2]->neighbourNodes, nodes[2]);
  // Of the two nodes it did not come from, node 1 has the index 1 and node 0 has 2. Repeated calls
  // must not change the choice.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(nodes[2]->GetTargetNode(nodes[3]), nodes[1]) << "the least visited";
}

TEST_F(RailTest, APointIsHandedOutOnceUntilItIsReleased) {
  const std::vector all{AddPoint({1, 0, 0}), AddPoint({-1, 0, 0}), AddPoint({9, 0, 0})};
  rail.Init();
  // The argument lists points to leave out, so naming all of them yields nothing.
  EXPECT_FALSE(ActionManager::GetPoint(all));
  EXPECT_EQ(ActionManager::GetNearestPoint({}, std::nullopt), all[0]) << "the earlier of two equals";
  EXPECT_EQ(ActionManager::GetNearestPoint({}, std::span(all).first(2)), all[2]);
  EXPECT_EQ(ActionManager::GetPoint(std::nullopt), all[1]);
  EXPECT_FALSE(ActionManager::GetPoint(std::nullopt));
  EXPECT_FALSE(ActionManager::GetNearestPoint({}, std::nullopt));

  // Releasing the last point twice lists it once, and the list keeps the order of release.
  for (const int index : {2, 0, 2}) ActionManager::ReleasePoint(all[index]);
  EXPECT_EQ(rail.FreePoints(), (std::vector{all[2], all[0]}));
}

}  // namespace
