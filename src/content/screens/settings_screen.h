#pragma once

#include "content/kit/widgets.h"

/// The two styles of settings. Each puts its gear, named "Settings", on `hud`; a scene has one of them.
namespace content {

/// A pop-up, on a layer of its own on `canvas`.
void AddStandardSettings(SceneObject& hud, SceneObject& canvas);

/// A strip that slides out from under the gear.
void AddSmallSettings(SceneObject& hud);

}  // namespace content
