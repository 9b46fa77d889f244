#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct HexagonalPathData;

/// One corner of a rail's circuit. The train passes the nodes in hierarchy order.
class PathNode final : public engine::Component {
 public:
  std::vector<engine::Ref<PathNode>> neighbourNodes;
  int priorityIndex = 0;  ///< How often a walk has left this node.

  /// Links it to the siblings before and after it, in a ring. For whoever builds a rail, once all of its
  /// nodes stand under a parent of their own.
  void FillNeighbours();

  /// The next node of a walk: one of the least visited neighbours, never the one that it came from. Empty at
  /// a dead end.
  engine::Ref<PathNode> GetTargetNode(engine::Ref<PathNode> lastVisitedNode,
                                      const std::shared_ptr<HexagonalPathData>& lastPathData = {});
};
