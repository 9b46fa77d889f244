#pragma once

#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/singleton.h"

/// Wakes the framework root, and so loads the level, before anything else on the canvas is created.
class CanvasManager final : public Singleton<CanvasManager> {
  void OnCreate() override { BroventManager::Instance(); }
};
