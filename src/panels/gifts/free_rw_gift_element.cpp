#include "panels/gifts/free_rw_gift_element.h"

#include <fmt/format.h>

#include "foundation/analytics/report.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/enum_utils.h"
#include "panels/hud/money_particle.h"
#include "platform/services.h"

void FreeRWGiftElement::InitGift(FreeRWGiftScriptable gift, int index) {
  giftScriptable = std::move(gift);
  elementIndex = index;
  productIcon->sprite = giftScriptable.GiftIcon();
  giftNameText->text = fmt::format("Deal {0}", elementIndex);
  giftDescriptionText->text = giftScriptable.GiftDescription();
  CheckGiftStatus();
}

void FreeRWGiftElement::CheckGiftStatus() {
  const int collected = PrefManager::GetCollectedGiftIndex();
  if (elementIndex <= collected) {
    MarkAsAlreadyCollected();
  } else if (elementIndex == collected + 1) {
    ActivateClaimButton();
  } else {
    ActionManager::OnFreeRWGiftCollected.Add(this, &FreeRWGiftElement::OnFreeRWGiftCollected);
  }
}

void FreeRWGiftElement::OnFreeRWGiftCollected(std::span<const GiftData>) {
  ActionManager::OnFreeRWGiftCollected.RemoveAll(this);
  CheckGiftStatus();
}

void FreeRWGiftElement::ActivateClaimButton() {
  Unlock();
  giftBG->sprite = bgSprites[0];
  notificationGO->SetActive(true);
  claimButton->clicked.Set(this, &FreeRWGiftElement::OnClaimButtonClick);
}

void FreeRWGiftElement::MarkAsAlreadyCollected() {
  Unlock();
  giftBG->sprite = bgSprites[1];
  notificationGO->SetActive(false);
  checkmarkGO->SetActive(true);
  claimButton->Object().SetActive(false);
}

void FreeRWGiftElement::Unlock() {
  canvasGroup->interactable = true;
  canvasGroup->alpha = 1;
}

void FreeRWGiftElement::OnClaimButtonClick() {
  const auto onReady = [this](bool available) { claimButton->interactable = !available; };
  const auto onComplete = [this](RewardedAdResult result, ActivationFieldType source) {
    if (result == RewardedAdResult::Succeeded) RWProcess(source);
    claimButton->interactable = true;
  };
  ActionManager::ShowRewardedAd({this, onReady}, {this, onComplete}, /*useADTicketIfAvailable=*/false);
}

void FreeRWGiftElement::RWProcess(ActivationFieldType eventSource) {
  MarkAsAlreadyCollected();
  PrefManager::ChangeCollectedGiftIndex(1);

  std::string compactName = giftScriptable.GiftName();
  std::erase(compactName, ' ');
  ReportEvent(
      fmt::format("free_gift_{0}_{1}", giftScriptable.GiftName(), EnumUtils::GetEventSuffix(eventSource)),
      {{"gift_name", compactName}});

  MoneyParticle::Instance()->FlyGifts(giftScriptable.FreeGiftData(),
                                      {.from = productIcon->Transform().Position(), .scaleFactor = 25});
  platform::Current().haptics->Play(platform::HapticPreset::SoftImpact);
  ActionManager::OnFreeRWGiftCollected(giftScriptable.FreeGiftData());
}
