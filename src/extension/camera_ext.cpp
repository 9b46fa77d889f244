/*
 * Switches layers in a camera's culling mask and works out the side edges of its view.
 */
#include "extension/camera_ext.h"

#include "engine/scene/transform.h"

namespace BroventGames::CameraExt {

void LayerCullingToggle(CameraRef camera, Layers layers, bool isOn) {
  if (!isOn) {
    // Hiding clears all the given layers, but showing changes nothing if even one of them is
    // already visible.
    LayerCullingHide(camera, layers);
  } else if (!LayerCullingIncludes(camera, layers)) {
    LayerCullingShow(camera, layers);
  }
}

std::pair<float, float> CalculateBorders(CameraRef gameCamera, float cameraBorderOffset) {
  const float x = gameCamera->Transform().Position().x;
  // With size 5, aspect 2 and offset 1 the reach is 9.
  const float reach = gameCamera->orthographicSize * gameCamera->Aspect() - cameraBorderOffset;
  return {x - reach, x + reach};
}

engine::Vec2 CalculateBorder(CameraRef gameCamera, float cameraBorderOffset) {
  const auto [left, right] = CalculateBorders(gameCamera, cameraBorderOffset);
  return {left, right};
}

}  // namespace BroventGames::CameraExt
