#pragma once

#include "engine/scene/scene_object.h"
#include "foundation/state/enums.h"

/// What a pay button shows for one way of paying.
struct ActivationFieldData {
  ActivationFieldType fieldType = ActivationFieldType::FirstFree;
  engine::Ref<engine::SceneObject> fieldGO;

  void ChangeActiveState(bool active) const { fieldGO->SetActive(active); }
};
