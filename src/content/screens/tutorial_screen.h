#pragma once

#include "content/scenes/stage.h"

namespace content {

/// The tutorial's steps, with their hand, spotlight and hint.
void AddTutorial(Stage& stage);

}  // namespace content
