/*
 * Makes a node for each corner under one parent object, links the nodes in a second pass, and adds
 * the `Rail` last.
 */
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "gameplay/rails/path_node.h"
#include "gameplay/rails/rail.h"

/// A bare rail with a ring of nodes at those places.
inline Rail& BuildRail(engine::Ref<engine::Transform> parent, const std::vector<engine::Vec3>& corners) {
  using engine::SceneObject;
  SceneObject& rail = SceneObject::Create("Rail", parent);
  SceneObject& nodes = SceneObject::Create("Nodes", rail.Transform());
  for (const engine::Vec3& corner : corners) {
    SceneObject::Create("Node", nodes.Transform()).AddComponent<PathNode>().Transform().SetPosition(corner);
  }
  // Waits until every node stands, so that the first can already find the last.
  for (const auto& node : nodes.GetComponentsInChildren<PathNode>()) node->FillNeighbours();
  return rail.AddComponent<Rail>();
}
