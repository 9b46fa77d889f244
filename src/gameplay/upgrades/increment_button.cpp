/*
 * Takes an upgrade button from the press to the stored level. OnButtonClicked chooses the payment
 * by the current badge, OnPaid reports it, and OnButtonProcessCompleted raises the level,
 * refreshes the price and tells the hub. A press that comes through the hub's ClickIncrementButton
 * joins at that last step, without payment or report. Changes in money or tickets only choose the
 * badge anew.
 */
#include "gameplay/upgrades/increment_button.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "extension/calc_utils.h"
#include "extension/string_ext.h"
#include "foundation/analytics/report.h"
#include "foundation/startup/brovent_sdk_utils.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/enum_utils.h"
#include "foundation/state/pref_manager.h"
#include "foundation/ui/pop_in.h"
#include "gameplay/upgrades/increment_button_scriptable.h"

namespace tween = engine::tween;

namespace {

constexpr const char* TOAST_MESSAGE_BUTTON_DEACTIVE = ConstantUtils::TOAST_MERGE_BUTTON_DEACTIVE;
constexpr float kAppearSeconds = 0.3f;
constexpr float kPressedScale = 0.85f;
constexpr float kPressSeconds = 0.1f;

// A price of 99 at a rate of 0.1 gives 89.1 and is charged as 89. The clamp holds odd rates within
// bounds: 1.5 charges 0, and a negative rate no more than the full price. It also catches a large
// price that the float rounded up past the range of int. The price must not be negative.
int Discounted(int price) {
  const float full = static_cast<float>(price);
  const double charge = full - ActionManager::DiscountRate() * full;
  return static_cast<int>(std::clamp<double>(charge, 0, price));
}

}  // namespace

void IncrementButton::OnCreate() {
  incrementButton = Object().GetComponent<engine::Button>();
  incrementButton->clicked.Add(this, &IncrementButton::OnButtonClicked);
  defaultButtonMaterial = buttonImages.at(0)->material;
  ActionManager::ClickIncrementButton.Add(this, &IncrementButton::OnClickIncrementButton);
  ActionManager::AdvertisementTicketCountChanged.Add(this, &IncrementButton::UpdateActivationFieldInfo);
  ActionManager::OnMoneyCurrencyChanged.Add(this, &IncrementButton::UpdateActivationFieldInfo);
}

IncrementButtonType IncrementButton::ButtonType() const { return buttonScriptable->ButtonType(); }

// The entry is stored first because UpdateFields needs its multiplier. A button that is visible
// already does not pop in again but still gets its new icon and price.
void IncrementButton::Init(IncrementButtonFunnel data, int index, engine::Action<> callback) {
  buttonData = data;
  SetVisibilityStatus(true, index, std::move(callback));
  SetFields();
}

void IncrementButton::SetFields() {
  iconImage->sprite = buttonScriptable->ButtonIcon();
  UpdateFields();
}

void IncrementButton::UpdateFields() {
  price = buttonScriptable->GetPrice(buttonData.buttonPriceMultiplier);
  priceText->text = BroventGames::CalcUtils::FormatNumber(price, ".");
  UpdateActivationFieldInfo();
}

void IncrementButton::UpdateActivationFieldInfo() {
  const ActivationFieldType kind = EnumUtils::GetActivationType(price);
  // The exchange stores the new kind and compares it with the old, so the badges are touched only
  // on a change. The first kind other than None always counts as one.
  if (std::exchange(currentActivationFieldType, kind) != kind)
    EnumUtils::SetActive(activationFields, kind, true);
}

void IncrementButton::SetVisibilityStatus(bool active, int index, engine::Action<> callback) {
  // A button under an inactive parent counts as hidden here, whatever its own flag says.
  if (Object().ActiveInHierarchy() == active) return;
  Object().SetActive(active);
  // This call is virtual, so a derived button can stay unclickable although it is shown.
  ChangeClickableStatus(active);
  if (!active) return callback();
  // Later places wait longer: at 0.05 seconds a place, index 3 starts after 0.15 seconds.
  PopIn(Object(), Transform().LocalScale(), kAppearSeconds, std::move(callback), /*startScale=*/0,
        animationDelay * static_cast<float>(index));
}

void IncrementButton::ChangeButtonMaterial() {
  for (const auto& image : buttonImages)
    image->material = isClickable ? defaultButtonMaterial : monochromeMat;
}

void IncrementButton::AnimateButton() {
  const std::string id = BroventGames::StringExt::FormatWith("anim_{0}", HashCode());
  // A press that began from a half-grown button would leave it at that size.
  tween::Complete(Object().HashCode());
  // The yoyo returns to the size at which it began, so a quick second press must not start from a
  // half-pressed one. The pressed scale is absolute, not a factor.
  tween::Complete(id);
  tween::Scale(Transform(), kPressedScale, kPressSeconds)
      .Ease(engine::Ease::Linear)
      .Loops(2, engine::Loop::Yoyo)
      .Id(id);
}

void IncrementButton::OnClickIncrementButton(IncrementButtonType type) {
  // Every button hears the hub's event, so each picks out its own type.
  if (type != ButtonType()) return;
  AnimateButton();
  OnButtonProcessCompleted();
}

void IncrementButton::OnButtonClicked() {
  if (!isClickable) return ActionManager::ShowToastMessage(TOAST_MESSAGE_BUTTON_DEACTIVE);
  AnimateButton();
  switch (currentActivationFieldType) {
    case ActivationFieldType::RW:
    case ActivationFieldType::Ticket: {
      const auto onComplete = [this](RewardedAdResult result, ActivationFieldType source) {
        // The result may come long after the press. Only a success pays, and the source it names
        // is reported, since a ticket may have stood in for the advertisement.
        if (result == RewardedAdResult::Succeeded) OnPaid(source);
      };
      ActionManager::ShowRewardedAd({}, {this, onComplete}, /*useADTicketIfAvailable=*/true);
      break;
    }
    case ActivationFieldType::Currency:
      // Charged before OnPaid, which raises the level and so replaces `price` with that of the
      // next purchase.
      PrefManager::ChangeMoney(-Discounted(price));
      OnPaid(ActivationFieldType::Currency);
      break;
    default:
      break;
  }
}

void IncrementButton::OnPaid(ActivationFieldType source) {
  const std::string event = BroventGames::StringExt::FormatWith(ConstantUtils::INCREMENT_BTN_CLICKED,
                                                                BroventSDKUtils::ToDescription(ButtonType()),
                                                                EnumUtils::GetEventSuffix(source));
  ReportEvent(event);
  OnButtonProcessCompleted();
}

void IncrementButton::OnButtonProcessCompleted() {
  // The level goes up first, because UpdateFields computes the price from it and listeners to the
  // event read it too.
  PrefManager::ChangeIncrementButtonLevel(ButtonType(), 1);
  UpdateFields();
  ActionManager::IncrementButtonProcessCompleted(ButtonType());
}
