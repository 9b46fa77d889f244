/*
 * Decides whether a daily gift is due, builds the calendar off screen, slides it in and records
 * the claim. The start loads the cards and asks for the network time, from which `DueCard` picks
 * today's card or none. Cards are then built one per frame, and only today's is kept as claimable.
 * The saved claim time and card index carry the sequence from one day to the next. All the ways
 * out, with or without a claim, go through `Finish`.
 */
#include "panels/gifts/daily_gift_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "foundation/framework/run.h"
#include "foundation/network/network_connection.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/remote/remote_warning.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/pulse.h"
#include "panels/gifts/daily_gift_item_scriptable.h"
#include "panels/gifts/daily_gift_product.h"
#include "platform/culture.h"

namespace {

namespace tween = engine::tween;

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kPopInSeconds = 0.25f;
constexpr float kSlideDistance = 4000;
constexpr float kSlideSeconds = 0.4f;

/// The cards of a remote list, in its order. A name without an asset is skipped, and a list that names none
/// gives the built-in cards.
std::vector<std::shared_ptr<const DailyGiftItemScriptable>> LoadCards(std::string_view funnel) {
  const auto assets =
      engine::resources::LoadAll<DailyGiftItemScriptable>(DailyGiftItemScriptable::kResourceFolder);
  std::vector<std::shared_ptr<const DailyGiftItemScriptable>> cards;
  for (const DailyGiftRemoteItem& item : EnumUtils::ConvertDailyGiftRemoteKey(funnel)) {
    const auto found = std::ranges::find_if(assets, [&](const auto& asset) {
      return platform::EqualsIgnoringCase(asset->ProductName(), item.productName);
    });
    if (found != assets.end()) cards.push_back(*found);
  }
  // The comparison with the built-in list ends the recursion: if that list gives no cards either,
  // the result is empty and the panel finishes without opening.
  if (cards.empty() && funnel != ConstantUtils::DAILY_GIFT_FUNNEL) {
    RemoteTextRefused(funnel, "it names no gift", ConstantUtils::DAILY_GIFT_FUNNEL);
    return LoadCards(ConstantUtils::DAILY_GIFT_FUNNEL);
  }
  return cards;
}

/// The index of the card that can be claimed at that time, if one can.
std::optional<int> DueCard(DateTime utcNow, int cardCount) {
  using std::chrono::days;
  // Without a known time no gift is due, so a failed request cannot open the calendar.
  if (IsNever(utcNow)) return std::nullopt;
  // The claim time is saved in local time, so both sides of the subtraction are local.
  const DateTime now = ToLocalTime(utcNow);
  const DateTime lastClaim = PrefManager::GetDailyGiftTime();
  if (IsNever(lastClaim)) return 0;
  if (lastClaim > now) {
    // The clock has been put back since. Waiting for it to come round to the claim again could take a
    // year, so the claim counts as made now, and the next card comes a day from now.
    const std::string claimed = ToStoredText(lastClaim);
    engine::log::Warning(
        fmt::format("The clock is before the last daily gift ({}): the next is a day away", claimed));
    PrefManager::SetDailyGiftTime(now);
    return std::nullopt;
  }
  const TimeSpan elapsed = now - lastClaim;
  // After 23 hours nothing is due, after 30 the stored card is, and after 50 the sequence is back
  // at card 0.
  if (elapsed >= days(2)) return 0;
  if (elapsed < days(1)) return std::nullopt;
  const int stored = PrefManager::GetDailyGiftIndex();
  // The stored index may come from a longer list, in which case the first card is given.
  return stored >= 0 && stored < cardCount ? stored : 0;
}

}  // namespace

DailyGiftPanel::DailyGiftPanel() : PausingPopUp({kPopInSeconds}, {.currencyPriority = true}) {}

void DailyGiftPanel::OnStart() {
  const RemoteManager& remote = RemoteManager::Instance();
  if (remote.DailyGiftPanelActive()) productScriptables = LoadCards(remote.DailyGiftFunnel());
  if (productScriptables.empty()) return Finish();

  dailyGiftPanelSetting =
      engine::resources::Load<DailyGiftPanelSettings>(DailyGiftPanelSettings::kResourcePath);
  claimButton->clicked.Add(this, &DailyGiftPanel::OnClaimButtonClicked);
  CreateDailyGiftItems();
}

void DailyGiftPanel::CreateDailyGiftItems(engine::Action<> onComplete) {
  const auto decide = [this, onComplete](bool, DateTime now) {
    const auto today = DueCard(now, static_cast<int>(productScriptables.size()));
    today ? Open(*today, onComplete) : Finish();
  };
  NetworkConnection::GetInternetTime({this, decide});
}

void DailyGiftPanel::Open(int today, engine::Action<> onComplete) {
  // Saved even though it may be unchanged, because the claim increments the stored value. After a
  // missed day with 4 stored, card 0 opens and its claim must lead to 1, not 5.
  PrefManager::SetDailyGiftIndex(today);
  CreateProductTemplate();
  Pulse(claimButton->Transform(), kPulseScale, kPulseSeconds)
      .Ease(engine::Ease::OutBack)
      .Id(claimButton->HashCode());

  // The cards are made above the screen, where nobody sees the panel fill.
  engine::RectTransform& rect = panelGO->RectTransform();
  // `SlideIn` moves by the same distance the other way, so the two must match for the panel to end
  // where it was laid out.
  rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vec2(0, kSlideDistance));
  ActivatePanel(true, {this, [this, today, onComplete] { StartRoutine(CreateCards(today, onComplete)); }});
}

engine::Routine DailyGiftPanel::CreateCards(int today, engine::Action<> onComplete) {
  co_await engine::EndOfFrame();
  for (const auto& item : productScriptables) {
    const SlotData slot = GetSlotTR();
    const auto object =
        dailyGiftPanelSetting->GetProductButton(PurchaseType::Daily_Products, slot.buttonType, slot.slotTR);
    // A card without an object takes no index, because indexes count the cards created. The later
    // ones move up, and `today` may then match none, which the end of this routine handles.
    if (!object) continue;
    const int index = static_cast<int>(createdGiftButtons.size());
    const auto card = createdGiftButtons.emplace_back(object->GetComponent<DailyGiftProduct>());
    // With `today` at 2, cards 0 and 1 are marked as earlier and card 2 as current. The last
    // argument counts from 1, so card 2 gets 3.
    card->Init(item, index < today, index == today, index + 1);
    if (index == today) activeProductItem = card;
    co_await engine::EndOfFrame();
  }
  // Runs while the panel is still above the screen, before the slide begins.
  onComplete();
  if (activeProductItem) {
    panelGO->SetActive(false);
    Run::AfterRealtime(engine::time::kPhysicsStep, {this, &DailyGiftPanel::SlideIn});
  } else {
    Finish();  // Only a claim closes the calendar, and there is nothing to claim.
  }
}

void DailyGiftPanel::SlideIn() {
  panelGO->SetActive(true);
  tween::AnchoredMoveY(panelGO->RectTransform(), -kSlideDistance, kSlideSeconds)
      .Relative()
      .Ease(engine::Ease::OutBack)
      .RealTime();
}

void DailyGiftPanel::CreateProductTemplate() {
  productTemplate =
      dailyGiftPanelSetting->ProductTemplatePrefab().Instantiate(contentTR).GetComponent<ProductTemplate>();
}

SlotData DailyGiftPanel::GetSlotTR() {
  if (const auto slot = productTemplate->GetSlot()) return *slot;
  CreateProductTemplate();
  // A new row must have at least one slot, as there is no second attempt.
  return productTemplate->GetSlot().value();
}

void DailyGiftPanel::OnClaimButtonClicked() {
  // Ends the pulse, which `Open` registered under the same hash code.
  tween::Complete(claimButton->HashCode());
  // Takes the card out before the time is asked, so a second click during the wait finds none and
  // cannot claim twice.
  const auto card = std::exchange(activeProductItem, {});
  if (!card) return;
  const auto claim = [this, card](bool, DateTime now) {
    PrefManager::SetDailyGiftTime(ToLocalTime(now));
    PrefManager::IncrementDailyGiftIndex(1);
    // Wraps after the last card: with 7 created, claiming card 6 makes the index 7, which becomes
    // 0. The count is of created cards, not listed ones.
    if (PrefManager::GetDailyGiftIndex() >= std::ssize(createdGiftButtons)) PrefManager::SetDailyGiftIndex(0);
    claimButton->interactable = false;
    // The panel finishes through the callback handed to the card, not straight after the claim is
    // saved.
    card->OnGiftCollected({this, &DailyGiftPanel::Finish});
  };
  NetworkConnection::GetInternetTime({this, claim});
}

void DailyGiftPanel::Finish() {
  // Also runs when the panel was never opened, so that whatever waits for the event is not left
  // waiting on a day without a gift.
  ActivatePanel(false);
  ActionManager::DailyGiftPanelStateCompleted();
}
