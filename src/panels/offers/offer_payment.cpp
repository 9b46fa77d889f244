#include "panels/offers/offer_payment.h"

#include <fmt/format.h>

#include "foundation/analytics/fb_init.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"

void PayForOffer(OfferType offer, std::string_view place, engine::Owner owner, std::function<void()> grant) {
  const auto onComplete = [event = fmt::format("rw_offer_{}_{}_", place, engine::EnumName(offer)),
                           grant = std::move(grant)](RewardedAdResult result, ActivationFieldType paidWith) {
    if (result != RewardedAdResult::Succeeded) return;
    FB_Init::Instance().CustomEvent(event + EnumUtils::GetEventSuffix(paidWith), PrefManager::GetLevel());
    grant();
    ActionManager::UpdateAchievementData(AchievementType::UseOffer, 1);
  };
  ActionManager::ShowRewardedAd({}, {owner, onComplete}, /*useADTicketIfAvailable=*/true);
}
