/*
 * Defines the hub's static delegates by expanding the shared member list, and hands the launch
 * reset the function that empties them all.
 */
#include "foundation/state/action_manager.h"

#include "engine/core/launch_reset.h"

#define HUB_MEMBER(Name, ...) constinit engine::Delegate<__VA_ARGS__> ActionManager::Name;
#include "foundation/state/action_manager_members.h"
#undef HUB_MEMBER

namespace {
const engine::LaunchReset kReset(&ActionManager::ClearActionManagerData);
}

void ActionManager::ClearActionManagerData() {
  ForEachMember([](std::string_view, auto& member) { member.Clear(); });
}
