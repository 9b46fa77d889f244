#pragma once

#include "content/scenes/stage.h"

class ConnectionPanel;

namespace content {

/// Gives a connection panel its dimmer, card and retry button, below its own object.
void BuildConnectionPanel(ConnectionPanel& controller);

/// The panel that stops play while the connection is lost, and the listener that opens it.
void AddConnectionWatch(Stage& stage);

}  // namespace content
