#pragma once

#include <string>

#include "content/kit/widgets.h"

namespace engine {
class Camera;
}

namespace content {

/// A scene's orthographic interface camera, named "UICamera".
engine::Camera& AddInterfaceCamera();

/// The root canvas in front of that camera.
SceneObject& AddCanvas(engine::Camera& camera);

/// A part of the canvas that covers the whole screen and has a sorting order of its own.
SceneObject& Layer(SceneObject& canvas, std::string name, int sortingOrder);

/// A child that keeps to the screen's safe area. `parent` must cover the screen.
SceneObject& SafeArea(SceneObject& parent);

/// What the game scene offers to the screens that stand in it.
struct Stage {
  SceneObject& systems;  ///< For components that are neither seen nor touched. Created before the level.
  engine::Camera& uiCamera;
  SceneObject& canvas;       ///< Its creation loads the level, so all on it is created after that.
  SceneObject& hud;          ///< The safe area of the layer that lies over the town.
  SceneObject& leftColumn;   ///< Stacks its active `MenuButton`s from the top.
  SceneObject& rightColumn;  ///< The same on the other side.
  SceneObject& runControls;  ///< Covers `hud`; invisible and locked until the run starts.
};

}  // namespace content
