#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The mediation settings, the banner's strip, and the house advertisements of the embedded service.
void RegisterAdvertising();

/// The game scene's advertising, review request and feature states.
void AddServices(Stage& stage);

}  // namespace content
