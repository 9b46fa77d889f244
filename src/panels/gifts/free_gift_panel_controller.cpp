#include "panels/gifts/free_gift_panel_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "extension/log.h"
#include "foundation/framework/run.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/remote/remote_warning.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/gates.h"
#include "foundation/state/pref_manager.h"
#include "panels/gifts/free_rw_gift_element.h"
#include "panels/gifts/free_rw_panel_button.h"
#include "panels/gifts/reset_cycle.h"

namespace {

namespace Log = BroventGames::Log;

/// Whether any set names a deal that there is a card for.
bool NamesADeal(const std::vector<FreeGiftRemoteData>& sets) {
  const auto deals =
      engine::resources::LoadAll<FreeRWGiftScriptable>(FreeGiftPanelController::GIFT_SCRIPTABLE_PATH);
  return std::ranges::any_of(sets, [&](const FreeGiftRemoteData& set) {
    return std::ranges::any_of(
        deals, [&](const auto& deal) { return std::ranges::count(set.giftNames, deal->GiftName()) > 0; });
  });
}

/// The sets of the remote text, or the built-in ones when it names no deal.
std::vector<FreeGiftRemoteData> ReadDealSets(std::string_view text) {
  std::vector<FreeGiftRemoteData> sets = EnumUtils::ConvertFreeGiftRemoteData(text);
  if (NamesADeal(sets) || text == ConstantUtils::FREE_RW_GIFT_FUNNEL) return sets;
  RemoteTextRefused(text, "it names no deal", ConstantUtils::FREE_RW_GIFT_FUNNEL);
  return EnumUtils::ConvertFreeGiftRemoteData(ConstantUtils::FREE_RW_GIFT_FUNNEL);
}

}  // namespace

FreeGiftPanelController::FreeGiftPanelController() : PausingPopUp({}, {.offers = true}) {}

void FreeGiftPanelController::OnStart() {
  panelActivationButton->SetStatus(false);
  const RemoteManager& remote = RemoteManager::Instance();
  if (!remote.FreeGiftPanelActive()) return Object().SetActive(false);

  remoteData = ReadDealSets(remote.FreeGiftRWFunnel());
  if (remoteData.empty()) {
    Log::Message("FreeGiftPanel deactivated (RemoteData null or not exist!)");
    return Object().SetActive(false);
  }
  if (!panelGO) return Log::Message("FreeGiftPanel deactivated (panelGO null)");

  endTimerGO->SetActive(false);
  SetElements();
}

void FreeGiftPanelController::SetElements() {
  ClearExistElements();
  const auto onTime = [this](std::optional<DateTime> now) {
    if (now) return PrepareCycle(*now);
    // At a reset the panel may be on show, and has no cards now.
    ControlPanel(false);
    panelActivationButton->SetStatus(false);
  };
  AskLocalTime({this, onTime});
}

void FreeGiftPanelController::ClearExistElements() {
  for (const auto& element : createdElements) engine::Destroy(element);
  createdElements.clear();
}

void FreeGiftPanelController::PrepareCycle(DateTime now) {
  const DateTime first = PrefManager::GetFreeGiftFirstTime();
  const int latest = PrefManager::GetFreeGiftCycle();
  const auto cycle =
      ResetCycle::At(now, IsNever(first) ? now : first, remoteData.front().timeInterval, latest);
  if (cycle.first != first) PrefManager::SetFreeGiftFirstTime(cycle.first);
  if (cycle.number != latest) {
    PrefManager::SetFreeGiftCycle(cycle.number);
    PrefManager::SetCollectedGiftIndex(0);
  }
  CreateGiftElements(remoteData[cycle.number % remoteData.size()],
                     {this, [this, cycle] { OnCardsCreated(cycle.remainingMinutes); }});
}

void FreeGiftPanelController::CreateGiftElements(const FreeGiftRemoteData& selectedRemoteData,
                                                 engine::Action<> onComplete) {
  const std::vector<int>& money = RemoteManager::Instance().FreeGiftPanelMoneyFunnel();
  giftScriptables.clear();
  for (const auto& asset : engine::resources::LoadAll<FreeRWGiftScriptable>(GIFT_SCRIPTABLE_PATH)) {
    if (std::ranges::count(selectedRemoteData.giftNames, asset->GiftName()) == 0) continue;
    const std::size_t position = giftScriptables.size();
    FreeRWGiftScriptable& copy = giftScriptables.emplace_back(*asset);
    if (position < money.size()) copy.Init(money[position]);
  }
  StartRoutine(CreateCardsIE(std::move(onComplete)));
}

engine::Routine FreeGiftPanelController::CreateCardsIE(engine::Action<> onComplete) {
  co_await engine::EndOfFrame();
  for (int i = 0; i < std::ssize(giftScriptables); ++i) {
    if (i > 0) createdElements.emplace_back(elementSeperatorPrefab.Instantiate(contentTR));
    engine::SceneObject& card = elementPrefab.Instantiate(contentTR);
    createdElements.emplace_back(card);
    card.GetComponent<FreeRWGiftElement>()->InitGift(giftScriptables[i], i + 1);
    co_await engine::EndOfFrame();
  }
  co_await engine::EndOfFrame();
  onComplete();
}

void FreeGiftPanelController::OnCardsCreated(int remainingMinutes) {
  endTimerGO->SetActive(remainingMinutes > 0);
  if (remainingMinutes > 0) StartRoutine(RemainingTimeIE(remainingMinutes));
  Run::After(2 * engine::time::kPhysicsStep, {this, &FreeGiftPanelController::OfferButton});
}

void FreeGiftPanelController::OfferButton() {
  const auto show = [this] { panelActivationButton->Init({this, [this] { ControlPanel(true); }}); };
  WhenTutorialsCompleted({this, [this, show] { WhenRunStarted({this, show}); }});
}

engine::Routine FreeGiftPanelController::RemainingTimeIE(int remainingTotalMinutes) {
  return CountDownToReset(offerEndTimeText, offerEndTimeColor, remainingTotalMinutes,
                          {this, [this] { StartRoutine(ResetIE()); }});
}

engine::Routine FreeGiftPanelController::ResetIE() {
  // A card must outlive its advertisement, or the player would watch it for nothing.
  while (AwaitsAdvertisement()) co_await engine::NextFrame();
  PrefManager::SetCollectedGiftIndex(0);
  SetElements();
}

bool FreeGiftPanelController::AwaitsAdvertisement() const {
  const auto cards =
      contentTR->Object().GetComponentsInChildren<FreeRWGiftElement>(engine::Inactive::Include);
  return std::ranges::any_of(cards, [](const auto& card) { return card->AwaitsAdvertisement(); });
}
