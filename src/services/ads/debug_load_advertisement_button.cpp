/*
 * Sends the request chosen by buttonType to the hub when the button is clicked, and logs what
 * comes back. It talks to ActionManager alone, so it takes the same way in as the game does.
 */
#include "services/ads/debug_load_advertisement_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "foundation/state/action_manager.h"

using engine::Owner;
using engine::log::Info;

namespace {

// Only a refusal is logged here; a request that goes ahead is heard of through its completion. The
// lambda keeps the bare pointer, so the message must outlive the request, as a string literal
// does.
engine::Action<bool> LogUnlessReady(const char* message) {
  return {Owner::Nobody(), [message](bool ready) {
            if (!ready) Info(message);
          }};
}

void LogResult(RewardedAdResult result, ActivationFieldType) {
  Info("DebugButton_Rewarded loaded result : " + std::string(engine::EnumName(result)));
}

}  // namespace

void DebugLoadAdvertisementButton::OnStart() {
  // The object must carry a Button as well, since the result is used without a check.
  Object().GetComponent<engine::Button>()->clicked.Add(this,
                                                       &DebugLoadAdvertisementButton::OnDebugButtonClicked);
}

void DebugLoadAdvertisementButton::OnDebugButtonClicked() {
  switch (buttonType) {
    case DebugAdvertisementButtonType::BannerButton:
      ActionManager::BannerButtonClicked();
      return Info("DebugButton_Banner button clicked");
    case DebugAdvertisementButtonType::InterstitialButton:
      return ActionManager::ShowInterstitialAd(LogUnlessReady("DebugButton_Interstitial not loaded"),
                                               {this, [] { Info("DebugButton_Interstitial completed"); }});
    case DebugAdvertisementButtonType::RewardedButton:
      return ActionManager::ShowRewardedAd(LogUnlessReady("DebugButton_Rewarded not loaded"),
                                           {this, LogResult},
                                           /*useADTicketIfAvailable=*/false);
  }
}
