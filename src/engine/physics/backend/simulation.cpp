/*
 * Catches up with noted changes, in the order fixtures, bodies, links, before it steps the
 * dynamics or moves transforms for a frame.
 */
#include "engine/physics/backend/simulation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/backend/body.h"
#include "engine/physics/backend/fixture.h"
#include "engine/physics/backend/link.h"

namespace engine::physics::detail {

void Simulation::SyncFixtures() {
  for (const auto& fixture : changedFixtures) {
    // The reference is empty when the fixture went away after it was noted.
    if (fixture) fixture->Sync();
  }
  changedFixtures.clear();
}

void Simulation::Sync() {
  SyncFixtures();
  for (Body* body : bodies) body->Sync();
  for (Link* link : links) link->Sync();
}

void Simulation::Step() {
  Sync();
  // Triggers need no body, so they are updated even when there is nothing to step.
  if (!bodies.empty()) {
    for (Body* body : bodies) body->BeforeStep();
    dynamics.Step();
    // Projection comes before `AfterStep`, so that the bodies finish the step with their joints
    // already corrected.
    for (Link* link : links) link->Project();
    for (Body* body : bodies) body->AfterStep();
  }
  triggers.Update(tree);
}

void Simulation::Present() {
  Sync();
  if (!std::ranges::is_sorted(bodies, {}, &Body::Depth)) std::ranges::stable_sort(bodies, {}, &Body::Depth);

  const float fraction = time::StepFraction();
  presenting = true;
  for (Body* body : bodies) body->Present(fraction);
  presenting = false;
  // Catches up with fixtures noted while the bodies were being presented.
  SyncFixtures();
}

}  // namespace engine::physics::detail
