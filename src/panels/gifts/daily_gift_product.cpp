#include "panels/gifts/daily_gift_product.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/analytics/report.h"
#include "foundation/framework/run.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "panels/gifts/daily_gift_item_scriptable.h"
#include "panels/hud/money_particle.h"

namespace {

constexpr float kCollectedAlpha = 0.5f;
constexpr float kIconScale = 25;
constexpr int kIconCount = 8;
constexpr float kSecondsWithoutFlight = 0.4f;

}  // namespace

void DailyGiftProduct::Init(std::shared_ptr<const DailyGiftItemScriptable> item, bool isCollected,
                            bool isActiveDay, int dayIndex) {
  itemScriptable = std::move(item);
  productIconImage->sprite = itemScriptable->ProductIcon();
  giftDescriptionText->text = itemScriptable->GiftDescription();
  ShowCollected(isCollected);

  const auto selectedDayGO = isActiveDay ? activeDayGO : passiveDayGO;
  const auto selectedDayText = selectedDayGO->GetComponentInChildren<engine::Text>(engine::Inactive::Include);
  selectedDayText->text = fmt::format("{}{}", isActiveDay ? "Day " : "D", dayIndex);
  selectedDayGO->SetActive(true);
}

void DailyGiftProduct::OnGiftCollected(engine::Action<> onComplete) {
  ShowCollected(true);
  ActionManager::OnGiftRequested(itemScriptable->ProductName(), itemScriptable->GiftData(), true);

  std::string event = fmt::format("{}_{}", ConstantUtils::DailyGiftCollected, itemScriptable->ProductName());
  std::erase(event, ' ');
  ReportEvent(event);

  const MoneyParticle::Flight flight{.from = Transform().Position(),
                                     .scaleFactor = kIconScale,
                                     .particleCount = kIconCount,
                                     .onComplete = onComplete};
  if (!MoneyParticle::Instance()->FlyGifts(itemScriptable->GiftData(), flight)) {
    Run::AfterRealtime(kSecondsWithoutFlight, std::move(onComplete));
  }
}

void DailyGiftProduct::ShowCollected(bool isCollected) {
  checkmarkGO->SetActive(isCollected);
  productIconImage->color.a = isCollected ? kCollectedAlpha : 1;
}
