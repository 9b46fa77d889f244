#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/state/action_manager.h"

/// One circuit: the `PathNode`s below it, on which the train loops, and the `Point`s below it, for enemies.
class Rail final : public engine::Component {
 public:
  /// Collects its nodes and points, takes over the hub's rail services and raises `RailStarted`.
  void Init();

  /// A new record through all nodes; null without any. It is seamless when the last node lies on the first.
  std::shared_ptr<HexagonalPathData> GetLoopPath() const;

  /// A walk from neighbour to neighbour, as many nodes long as the rail, or shorter when it meets a dead end.
  std::shared_ptr<HexagonalPathData> GetHexagonalPath(std::shared_ptr<HexagonalPathData> lastPathData,
                                                      engine::Ref<PathNode> startNode,
                                                      engine::Ref<PathNode> lastVisitedNode, int nodeCount);
  engine::Ref<PathNode> GetInitialPathNode() const;

  // A point that is handed out is taken until it is released. The answer is empty when none qualifies.

  engine::Ref<Point> GetPoint(UsedPoints usedPoints);
  engine::Ref<Point> GetNearestPoint(engine::Vec3 referencePosition, UsedPoints usedPoints);
  void ReleasePoint(engine::Ref<Point> p);

  const std::vector<engine::Ref<PathNode>>& PathNodes() const { return pathNodes; }
  const std::vector<engine::Ref<Point>>& FreePoints() const { return points; }

 private:
  bool HasNodes() const;
  std::vector<engine::Ref<Point>> Candidates(UsedPoints usedPoints) const;
  engine::Ref<Point> TakePoint(auto choose);

  std::vector<engine::Ref<PathNode>> pathNodes;
  std::vector<engine::Ref<Point>> points;
  std::shared_ptr<HexagonalPathData> lastSelectedPathNode;
};
