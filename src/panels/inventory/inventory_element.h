#pragma once

#include <array>
#include <memory>

#include "engine/scene/scene_object.h"
#include "foundation/state/enums.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class InventoryElementScriptable;

/// One kind of card in the inventory. It keeps that kind's gifts in force, also while the panel is closed.
/// Its object carries a button.
class InventoryElement final : public engine::Component {
 public:
  engine::Ref<engine::Image> cardBGImage;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> levelTMP;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  std::array<engine::Ref<engine::SceneObject>, 2> elementFields;  ///< The owned face, then the other.

  void Init(std::shared_ptr<InventoryElementScriptable> scriptable);

 private:
  void OnUpdateInventoryData(InventoryElementType type, int levelIncrementAmount);
  void OnClicked();
  void SetFields();

  std::shared_ptr<InventoryElementScriptable> elementScriptable;
  bool cardActive = false;
  int cardLevel = 0;
};
