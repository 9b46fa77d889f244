#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/global.h"
#include "engine/physics/backend/collider_tree.h"
#include "engine/physics/backend/dynamics.h"
#include "engine/physics/backend/triggers.h"

namespace engine::physics::detail {

class Body;
class Link;

/// All physics of one launch. Fixtures, bodies and links enter themselves in its lists; what the game does
/// to them is only noted, and caught up with before the next step or query.
class Simulation {
 public:
  Dynamics dynamics;
  ColliderTree tree;
  Triggers triggers;
  std::vector<Ref<Fixture>> changedFixtures;
  std::vector<Body*> bodies;
  std::vector<Link*> links;
  std::uint64_t lastSerial = 0;
  bool presenting = false;  ///< True while the simulation itself moves transforms.

  static Simulation& Get() { return Global<Simulation>(); }

  void SyncFixtures();
  void Step();
  void Present();

 private:
  void Sync();
};

}  // namespace engine::physics::detail
