/*
 * Sells an offer through the rewarded advertisement flow; a result other than `Succeeded` ends it
 * with no grant and no achievement progress.
 */
#include "panels/offers/offer_payment.h"

#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"

void PayForOffer(engine::Owner owner, std::function<void(std::string_view payment)> grant) {
  const auto onComplete = [grant](RewardedAdResult result, ActivationFieldType paidWith) {
    if (result != RewardedAdResult::Succeeded) return;
    grant(EnumUtils::GetEventSuffix(paidWith));
    ActionManager::UpdateAchievementData(AchievementType::UseOffer, 1);
  };
  ActionManager::ShowRewardedAd({}, {owner, onComplete}, /*useADTicketIfAvailable=*/true);
}
