#pragma once

#include "content/scenes/stage.h"

namespace content {

struct Catalog;

/// The pools of the icons that fly to the counters, and of the flying bricks.
void RegisterCurrencyIcons(Catalog& catalog);

/// Shows the stock of bricks. Its icon is the child named "Icon".
SceneObject& BrickCounter(SceneObject& parent, std::string name, Vec2 at = {}, Vec2 from = anchor::kCenter);

/// The counters along the top, and the layer on which icons fly to them.
void AddCurrencyDisplay(Stage& stage);

}  // namespace content
