#pragma once

#include <array>
#include <span>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panels/gifts/free_rw_gift_scriptable.h"

/// The card of one free deal. Its template is that of a deal whose turn has not come.
class FreeRWGiftElement final : public engine::Component {
 public:
  engine::Ref<engine::Image> productIcon;
  engine::Ref<engine::Image> giftBG;
  engine::Ref<engine::Text> giftNameText;
  engine::Ref<engine::Text> giftDescriptionText;
  engine::Ref<engine::Button> claimButton;
  engine::Ref<engine::SceneObject> notificationGO;  ///< Marks the deal whose turn it is.
  engine::Ref<engine::SceneObject> checkmarkGO;
  std::array<engine::Sprite, 2> bgSprites;  ///< Claimable, collected.
  engine::Ref<engine::CanvasGroup> canvasGroup;

  /// `index` is the deal's position, from 1.
  void InitGift(FreeRWGiftScriptable gift, int index);

  /// True while the advertisement for this deal is on the screen.
  bool AwaitsAdvertisement() const { return !claimButton->interactable; }

 private:
  void CheckGiftStatus();
  void ActivateClaimButton();
  void MarkAsAlreadyCollected();
  void Unlock();
  void OnClaimButtonClick();
  void RWProcess(ActivationFieldType eventSource);
  void OnFreeRWGiftCollected(std::span<const GiftData>);

  FreeRWGiftScriptable giftScriptable;
  int elementIndex = 0;
};
