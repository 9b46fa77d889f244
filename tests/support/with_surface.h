#pragma once

#include "engine/core/devices.h"
#include "platform/display/offscreen_surface.h"

/// A fixture's first base, so that the GL context outlives the engine.
struct WithSurface {
  platform::OffscreenSurface surface{engine::ScreenInfo().width, engine::ScreenInfo().height};
};
