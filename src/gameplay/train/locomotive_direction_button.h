#pragma once

#include "engine/scene/component.h"

/// Makes the button on its object reverse the train.
class LocomotiveDirectionButton final : public engine::Component {
  void OnStart() override;
};
