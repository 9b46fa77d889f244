#include "services/ads/coffee_break_panel.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "foundation/framework/singleton.h"
#include "foundation/state/action_manager.h"
#include "services/ads/advertisement_manager.h"
#include "services/ads/interstitial_listener.h"

// No offer pops up under the notice.
CoffeeBreakPanel::CoffeeBreakPanel() : PausingPopUp({}, {.offers = true}) {}

void CoffeeBreakPanel::OnCreate() {
  PausingPopUp::OnCreate();
  ActionManager::OnInterstitialCoffeeBreakRequested.Add(this, &CoffeeBreakPanel::OnCoffeeBreakRequested);
}

void CoffeeBreakPanel::OnDestroy() { Answer(false); }

void CoffeeBreakPanel::OnCoffeeBreakRequested(engine::Action<bool> onReady, engine::Action<> onComplete) {
  unanswered = std::move(onReady);
  StartRoutine(Break(std::move(onComplete)));
}

void CoffeeBreakPanel::Answer(bool ready) {
  if (unanswered) std::exchange(unanswered, {})(ready);
}

engine::Routine CoffeeBreakPanel::Break(engine::Action<> onComplete) {
  // Free hands: no finger down, and no hold, such as that of a panel which a lifting finger opened.
  const auto cadence = StoredInstance<InterstitialListener>();
  while (engine::input::PointerHeld() || (cadence && cadence->IsHeld())) co_await engine::NextFrame();

  // The notice promises an advertisement.
  const auto facade = StoredInstance<AdvertisementManager>();
  if (!facade || !facade->CanShowInterstitial()) {
    Answer(false);
    co_return;
  }

  ActivatePanel(true);
  for (int left = countdownSeconds; left > 0; --left) {
    countdownText->text = std::to_string(left);
    co_await engine::RealSeconds(1);
  }

  // Asked for before the notice goes, so that play does not run for a moment in between.
  const auto followed = std::make_shared<bool>(false);
  ActionManager::ShowInterstitialAd({this, [followed](bool ready) { *followed = ready; }}, onComplete);
  ActivatePanel(false);
  Answer(*followed);
}
