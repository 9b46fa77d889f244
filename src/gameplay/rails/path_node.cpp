/*
 * Links the corners of a circuit into a ring and picks the next corner for the walks that Rail
 * builds. The visit counts outlast a single walk, so earlier walks steer later ones.
 */
#include "gameplay/rails/path_node.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "extension/ienumerable_ext.h"

namespace IEnumerableExt = BroventGames::IEnumerableExt;
using engine::Ref;

void PathNode::FillNeighbours() {
  const engine::Transform& parent = *Transform().Parent();
  const int index = Transform().SiblingIndex();
  const auto sibling = [&](int step) {
    const int count = parent.ChildCount();
    // Adding count keeps the remainder from going negative: among 6 siblings, index 0 with step -1
    // gives 5.
    return parent.Child((index + step + count) % count).Object().GetComponent<PathNode>();
  };
  const int firstStep = index == 0 ? 1 : -1;
  neighbourNodes = {sibling(firstStep), sibling(-firstStep)};
}

Ref<PathNode> PathNode::GetTargetNode(Ref<PathNode> lastVisitedNode,
                                      const std::shared_ptr<HexagonalPathData>&) {
  auto candidates = neighbourNodes;
  if (const auto back = std::ranges::find(candidates, lastVisitedNode); back != candidates.end()) {
    candidates.erase(back);
  }
  if (candidates.empty()) return {};

  if (lastVisitedNode) {
    const auto visits = [](const Ref<PathNode>& node) { return node->priorityIndex; };
    const int fewest = visits(IEnumerableExt::MinBy(candidates, visits));
    std::erase_if(candidates, [&](const Ref<PathNode>& node) { return visits(node) > fewest; });
  }
  // Counts this node, not the chosen one; a dead end has already returned and is not counted.
  ++priorityIndex;
  return IEnumerableExt::RandomAt(candidates);
}
