/*
 * Serves paths for the train and spots for enemies through the ActionManager hub, from the nodes
 * and points found below its object. Init must run first, since it fills both lists. The free
 * points are shared state: handing one out takes it from the list and releasing it puts it back,
 * while the nodes stay as they were collected.
 */
#include "gameplay/rails/rail.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "extension/ienumerable_ext.h"
#include "extension/ilist_ext.h"
#include "extension/log.h"
#include "gameplay/rails/hexagonal_path_data.h"
#include "gameplay/rails/path_node.h"
#include "gameplay/rails/point.h"

using namespace BroventGames;
using engine::Ref;

void Rail::Init() {
  pathNodes = Object().GetComponentsInChildren<PathNode>();
  points = Object().GetComponentsInChildren<Point>();
  ActionManager::GetInitialPathNode.Set(this, &Rail::GetInitialPathNode);
  ActionManager::GetHexagonalPath.Set(this, &Rail::GetHexagonalPath);
  ActionManager::GetLoopPath.Set(this, &Rail::GetLoopPath);
  ActionManager::GetPoint.Set(this, &Rail::GetPoint);
  ActionManager::GetNearestPoint.Set(this, &Rail::GetNearestPoint);
  ActionManager::ReleasePoint.Set(this, &Rail::ReleasePoint);
  // Raised last, so that a listener can already call the services set above.
  ActionManager::RailStarted();
}

bool Rail::HasNodes() const {
  if (pathNodes.empty()) Log::Message("path nodes count = 0", Colors::lime);
  return !pathNodes.empty();
}

// Each call makes a record of its own. Locomotive compares records by address to tell whether a
// wagon still runs on another loop.
std::shared_ptr<HexagonalPathData> Rail::GetLoopPath() const {
  if (!HasNodes()) return nullptr;
  auto loop = std::make_shared<HexagonalPathData>();
  for (const auto& node : pathNodes) loop->path.push_back(node->Transform().Position());
  return loop;
}

std::shared_ptr<HexagonalPathData> Rail::GetHexagonalPath(std::shared_ptr<HexagonalPathData> lastPathData,
                                                          Ref<PathNode> startNode,
                                                          Ref<PathNode> lastVisitedNode, int) {
  if (!HasNodes()) return nullptr;
  Ref<PathNode> node = startNode ? startNode : GetInitialPathNode();
  if (!node) Log::Message("start node is null", Colors::lime);

  auto walk = std::make_shared<HexagonalPathData>();
  while (walk->path.size() < pathNodes.size()) {
    if (!node) {
      Log::Message("node null");
      break;
    }
    walk->path.push_back(node->Transform().Position());
    walk->lastNodes = {walk->lastNodes[1], node};
    // GetTargetNode still gets the previous node: at B, coming from A, it is asked with A, and
    // then node becomes C and lastVisitedNode becomes B.
    lastVisitedNode = std::exchange(node, node->GetTargetNode(lastVisitedNode, lastPathData));
  }
  return lastSelectedPathNode = walk;
}

Ref<PathNode> Rail::GetInitialPathNode() const { return IListExt::ElementAtOrDefault(pathNodes, 0); }

std::vector<Ref<Point>> Rail::Candidates(UsedPoints usedPoints) const {
  auto candidates = points;
  if (usedPoints) IListExt::RemoveRange(candidates, *usedPoints);
  return candidates;
}

// The erase comes after the choice, so a choice that throws leaves the free points untouched and
// gives an empty answer.
Ref<Point> Rail::TakePoint(auto choose) {
  try {
    const Ref<Point> point = choose();
    std::erase(points, point);
    return point;
  } catch (const std::exception& error) {
    Log::Message(std::string("Exception => GetPoint => ") + error.what(), Colors::red);
    return {};
  }
}

Ref<Point> Rail::GetPoint(UsedPoints usedPoints) {
  return TakePoint([&] {
    return usedPoints ? IEnumerableExt::RandomAt(Candidates(usedPoints)) : IListExt::ElementAtUnique(points);
  });
}

Ref<Point> Rail::GetNearestPoint(engine::Vec3 referencePosition, UsedPoints usedPoints) {
  return TakePoint([&] {
    return IEnumerableExt::MinBy(Candidates(usedPoints), [&](const Ref<Point>& point) {
      return glm::distance(point->Transform().Position(), referencePosition);
    });
  });
}

void Rail::ReleasePoint(Ref<Point> p) {
  // A second entry for the same point would raise its chance of being drawn.
  if (p && std::ranges::find(points, p) == points.end()) points.push_back(p);
}
