#pragma once

#include <memory>
#include <vector>

#include "engine/core/delegate.h"
#include "foundation/ui/pausing_pop_up.h"
#include "panels/gifts/product_template.h"

namespace engine {
class Button;
}

class DailyGiftItemScriptable;
class DailyGiftProduct;

/// The calendar that opens over a new game scene at most once a day, by the network's time. Claims on
/// consecutive days walk through its cards, and a missed day starts again at the first. Whether it opens or
/// not, it raises `DailyGiftPanelStateCompleted` once in every scene.
class DailyGiftPanel final : public PausingPopUp {
 public:
  DailyGiftPanel();

  engine::Ref<engine::Transform> contentTR;  ///< The parent of the rows.
  engine::Ref<engine::Button> claimButton;

  /// Asks the time, and opens the calendar when a gift is due; `onComplete` follows its last card.
  void CreateDailyGiftItems(engine::Action<> onComplete = {});

  /// Begins a new row.
  void CreateProductTemplate();

  /// Room for one more card, in a new row if need be.
  SlotData GetSlotTR();

  void OnClaimButtonClicked();

 private:
  void OnStart() override;

  void Open(int today, engine::Action<> onComplete);
  engine::Routine CreateCards(int today, engine::Action<> onComplete);
  void SlideIn();
  void Finish();

  std::shared_ptr<const DailyGiftPanelSettings> dailyGiftPanelSetting;

  /// In calendar order: the assets that the remote list names.
  std::vector<std::shared_ptr<const DailyGiftItemScriptable>> productScriptables;

  engine::Ref<ProductTemplate> productTemplate;
  std::vector<engine::Ref<DailyGiftProduct>> createdGiftButtons;
  engine::Ref<DailyGiftProduct> activeProductItem;  ///< Today's card, until it is claimed.
};
