#include "panels/offers/offer_payment.h"

#include "extension/string_ext.h"
#include "foundation/analytics/fb_init.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"

void PayForOffer(OfferType offer, const char* eventFormat, engine::Owner owner, std::function<void()> grant) {
  const auto onComplete = [=](RewardedAdResult result, ActivationFieldType paidWith) {
    if (result != RewardedAdResult::Succeeded) return;
    const std::string event = BroventGames::StringExt::FormatWith(eventFormat, engine::EnumName(offer),
                                                                  EnumUtils::GetEventSuffix(paidWith));
    FB_Init::Instance().CustomEvent(event, PrefManager::GetLevel());
    grant();
    ActionManager::UpdateAchievementData(AchievementType::UseOffer, 1);
  };
  ActionManager::ShowRewardedAd({}, {owner, onComplete}, /*useADTicketIfAvailable=*/true);
}
