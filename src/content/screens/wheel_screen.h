#pragma once

#include "content/scenes/stage.h"

namespace content {

/// Reads assets/wheel.json.
void RegisterWheel();

/// The wheel of fortune and its menu button.
void AddWheel(Stage& stage);

}  // namespace content
