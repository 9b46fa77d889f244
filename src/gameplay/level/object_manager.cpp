/*
 * Answers `PhysicParent` with its own transform, and can raise the brick tutorial step by hand.
 */
#include "gameplay/level/object_manager.h"

#include "foundation/state/action_manager.h"

void ObjectManager::OnCreate() {
  ActionManager::PhysicParent.Set(this, [this] { return engine::Ref<engine::Transform>(Transform()); });
}

void ObjectManager::Test() { ActionManager::OnExtraTutorialStepStarted(TutorialExtraStepType::BrickArea); }
