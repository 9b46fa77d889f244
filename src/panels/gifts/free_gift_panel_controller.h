#pragma once

#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/object_template.h"
#include "engine/ui/text.h"
#include "foundation/remote/funnel_records.h"
#include "foundation/ui/pausing_pop_up.h"
#include "panels/gifts/free_rw_gift_scriptable.h"

class FreeRWPanelButton;

/// The free deals: cards that are taken in order, each for an advertisement, and come back in every cycle.
class FreeGiftPanelController final : public PausingPopUp {
 public:
  FreeGiftPanelController();

  static constexpr char GIFT_SCRIPTABLE_PATH[] = "FreeRWGifts";

  engine::Template elementPrefab;               ///< Has a `FreeRWGiftElement`.
  engine::Template elementSeperatorPrefab;      ///< Stands between two cards.
  engine::Ref<engine::SceneObject> endTimerGO;  ///< The plate that counts down to the next cycle.
  engine::Ref<engine::Transform> contentTR;     ///< The parent of the cards.
  engine::Ref<engine::Text> offerEndTimeText;
  engine::Color offerEndTimeColor;
  engine::Ref<FreeRWPanelButton> panelActivationButton;

  void ControlPanel(bool active) { ActivatePanel(active); }

 private:
  void OnStart() override;

  /// Builds the cards of the current cycle, once the time server has answered.
  void SetElements();
  void ClearExistElements();
  void PrepareCycle(DateTime now);
  void CreateGiftElements(const FreeGiftRemoteData& selectedRemoteData, engine::Action<> onComplete);
  engine::Routine CreateCardsIE(engine::Action<> onComplete);
  void OnCardsCreated(int remainingMinutes);
  void OfferButton();
  engine::Routine RemainingTimeIE(int remainingTotalMinutes);
  engine::Routine ResetIE();
  bool AwaitsAdvertisement() const;

  std::vector<FreeGiftRemoteData> remoteData;
  std::vector<FreeRWGiftScriptable> giftScriptables;
  std::vector<engine::Ref<engine::SceneObject>> createdElements;
};
