#pragma once

#include <deque>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/ui/sprite.h"
#include "foundation/state/enums.h"
#include "foundation/state/pause_hold.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BuildingController;
class InventoryElementScriptable;

/// Brings dropped cards to the inventory, one after the other. The first card ever is revealed while the game
/// stands still; later ones fly straight from their building.
///
/// Cards that are under way are stored, and are credited when the next game scene starts should this one end
/// first. The inventory panel must therefore start before this does.
class CardPanel final : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> panelBackground;  ///< The dimmer.
  engine::Ref<engine::SceneObject> cardPanel;        ///< What flies. It carries a canvas group.
  engine::Ref<engine::SceneObject> particle;         ///< The effect behind a revealed card.
  engine::Ref<engine::SceneObject> button;           ///< Leads to `NextButton`.

  engine::Ref<engine::RectTransform> cardRect;  ///< The card's body, an image.
  engine::Sprite cardBack;
  engine::Sprite cardFront;

  engine::Ref<engine::SceneObject> cardUI;  ///< Holds the next four.
  engine::Ref<engine::Image> cardImage;
  engine::Ref<engine::Image> cardBgImage;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> descriptionText;

  /// A kind at its highest level is ignored.
  void OpenCardPanel(engine::Ref<BuildingController> building,
                     std::shared_ptr<InventoryElementScriptable> elementScriptable);

  /// Sends the revealed card to the inventory.
  void NextButton();

 private:
  struct Drop {
    std::shared_ptr<InventoryElementScriptable> elementScriptable;
    engine::Vec3 worldPosition;
  };

  void OnCreate() override;
  void OnStart() override;

  void ShowNext();
  void Fill(const InventoryElementScriptable& elementScriptable);
  void ShowFace(bool front);
  void FlyDirectly(engine::Vec3 from);
  void Reveal(engine::Vec3 from);
  void Flip();
  void ShowButton();
  void FlyToInventory(engine::Vec3 scale, void (CardPanel::*onArrived)());
  void Credit();
  void IntroduceInventory();
  void FinishIntroduction();
  void ClosePanel();
  void StoreDrops() const;

  std::deque<Drop> drops;  ///< Not yet credited. The first is the one on show.
  bool busy = false;       ///< A card is on show, or the inventory is being introduced.
  bool introducing = false;
  engine::Vec3 defaultPanelScale{1};
  PauseHold hold{{.offers = true}};
};
