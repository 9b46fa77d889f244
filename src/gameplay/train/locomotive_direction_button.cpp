/*
 * A click raises ChangeTrainDirection on the hub, which TweenContainer answers by turning the
 * tweens; the object must carry a Button.
 */
#include "gameplay/train/locomotive_direction_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/state/action_manager.h"

void LocomotiveDirectionButton::OnStart() {
  Object().GetComponent<engine::Button>()->clicked.Add(this, [] { ActionManager::ChangeTrainDirection(); });
}
