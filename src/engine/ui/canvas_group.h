#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or locks its object and all below it. Nested groups combine.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;             ///< At 0 the group takes no raycasts either.
  bool interactable = true;    ///< Whether its controls respond; see `ui::IsInteractable`.
  bool blocksRaycasts = true;  ///< When false the pointer passes through it.
};

}  // namespace engine
