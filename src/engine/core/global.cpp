/*
 * Runs the registered destroyers, last in first out, then the launch resets.
 */
#include "engine/core/global.h"

#include <vector>

#include "engine/core/launch_reset.h"

namespace engine::detail {
namespace {

std::vector<void (*)()> destructors;

}  // namespace

void AtShutdown(void (*destroy)()) { destructors.push_back(destroy); }

void DestroyGlobals() {
  while (!destructors.empty()) {
    const auto destroy = destructors.back();
    // Popped before the call, as destroying one global may register another.
    destructors.pop_back();
    destroy();
  }
  LaunchReset::RunAll();
}

}  // namespace engine::detail
