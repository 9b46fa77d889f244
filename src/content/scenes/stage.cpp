/*
 * Holds the building blocks that both scenes start from: a camera for the interface, the root
 * canvas that uses it, and the layers and safe areas below that canvas.
 */
#include "content/scenes/stage.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "panels/uikit/safe_area_controller.h"

namespace content {

engine::Camera& AddInterfaceCamera() {
  auto& camera = SceneObject::Create("UICamera").AddComponent<engine::Camera>();
  camera.orthographic = true;
  // An empty mask takes in no layer, so this camera does not draw the world a second time.
  camera.cullingMask = 0;
  camera.depth = 1;
  return camera;
}

SceneObject& AddCanvas(engine::Camera& camera) {
  SceneObject& canvas = SceneObject::CreateRect("Canvas");
  canvas.SetLayer(engine::kUiLayer);
  canvas.AddComponent<engine::Canvas>().camera = camera;
  return canvas;
}

SceneObject& Layer(SceneObject& canvas, std::string name, int sortingOrder) {
  SceneObject& layer = Node(canvas, std::move(name));
  layer.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
  return layer;
}

SceneObject& SafeArea(SceneObject& parent) {
  SceneObject& area = Node(parent, "SafeArea");
  auto& controller = area.AddComponent<SafeAreaController>();
  // The search starts at the parent, so inside a Layer it finds that layer's own canvas before the
  // root one.
  controller.canvas = parent.GetComponentInParents<engine::Canvas>();
  controller.safeAreaRect = area.RectTransform();
  return area;
}

}  // namespace content
