#include "foundation/remote/remote_manager.h"

#include <cmath>

#include <fmt/format.h>

#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/singleton.h"
#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"

namespace {

constexpr float kLargestMultiplier = 1e6f;    // Several of them multiplied are still a finite number.
constexpr float kLargestTapMultiplier = 100;  // The train takes every lap that it is asked for.

template <class Number>
Number Refuse(const char* key, Number value, Number builtIn) {
  engine::log::Warning(
      fmt::format("The remote value {} of \"{}\" is unusable; using {}", value, key, builtIn));
  return builtIn;
}

std::string Text(const char* key, const char* builtIn) {
  return BroventRemoteConfig::Instance().Get(key, builtIn);
}

bool Bool(const char* key, bool builtIn) { return BroventRemoteConfig::Instance().GetBool(key, builtIn); }

int Int(const char* key, int builtIn) { return BroventRemoteConfig::Instance().GetInt(key, builtIn); }

int IntAtLeast(int least, const char* key, int builtIn) {
  const int value = Int(key, builtIn);
  return value >= least ? value : Refuse(key, value, builtIn);
}

float Float(const char* key, float builtIn) {
  const float value = BroventRemoteConfig::Instance().GetFloat(key, builtIn);
  return std::isfinite(value) ? value : Refuse(key, value, builtIn);
}

float FloatAtMost(float most, const char* key, float builtIn) {
  const float value = Float(key, builtIn);
  return value <= most ? value : Refuse(key, value, builtIn);
}

/// Below zero a reward would take and a shot would heal.
float Multiplier(const char* key, float builtIn, float most = kLargestMultiplier) {
  const float value = FloatAtMost(most, key, builtIn);
  return value >= 0 ? value : Refuse(key, value, builtIn);
}

std::vector<int> Numbers(const char* key, const char* builtIn) {
  return ConvertNumberFunnel(Text(key, builtIn), builtIn);
}

}  // namespace

RemoteManager& RemoteManager::Instance() { return FindOrCreateInstance<RemoteManager>(&RemoteManager::Init); }

void RemoteManager::Init() {
  using namespace ConstantUtils;

  rateUsRequest = Int("rate_us_request", 45);
  firstInterTime = Int("interstitial_first_time", 150);
  interstitialTime = Int("interstitial_time", 70);
  interstitialActive = Bool("interstitial_active", true);
  bannerHighPhone = Float("banner_high_phone", 3.3f);
  bannerLowPhone = Float("banner_low_phone", 3.1f);
  bannerIPad = Float("banner_ipad_phone", 2.5f);

  offerNoThanksDelay = Float("no_thanks_delay", 2);
  offerGameStartWaitTime = Int("offer_game_start_wait_time", 10);
  offerActivationFunnel =
      OfferPanelUtils::ConvertOfferActivatorFunnel(Text("offer_activation_funnel", OFFER_ACTIVATION_FUNNEL));
  offerRemoteData = OfferPanelUtils::ConvertToRemoteOfferData(Text("rw_offer_data", RW_OFFER_DATA));
  offerFirstActivationTime = IntAtLeast(1, "rw_offer_first_activation_time", 90);
  offerLoopActivationTime = IntAtLeast(1, "rw_offer_loop_activation_time", 80);
  incomeMultiplierRW = Multiplier("rw_income_multiplier", 1.75f);
  damageMultiplierRW = Multiplier("rw_damageboost_multiplier", 2);
  goldenGunDamageMultiplierRW = Multiplier("rw_goldengundamage_multiplier", 2);
  incomeMultiplierEntitlement = Multiplier("entitlement_income_multiplier", 1.75f);
  damageMultiplierEntitlement = Multiplier("entitlement_damage_multiplier", 2);

  dailyGiftPanelActive = Bool("daily_gift_panel_active", true);
  dailyGiftFunnel = Text("daily_gift_panel_funnel", DAILY_GIFT_FUNNEL);
  achievementPanelActive = Bool("achievement_panel_active", true);
  achievementGiftMultiplier = Multiplier("achievement_panel_gift_multiplier", 1);
  achievementFunnel = Text("achievement_panel_funnel", ACHIEVEMENT_FUNNEL);
  freeGiftPanelActive = Bool("free_rw_gift_panel_status", true);
  freeGiftRWFunnel = Text("free_rw_gift_funnel", FREE_RW_GIFT_FUNNEL);
  freeGiftPanelMoneyFunnel = Numbers("free_gift_panel_money_funnel", FREE_RW_PANEL_MONEY_FUNNEL);
  spinPanelFunnel = Numbers("spin_panel_money_funnel", SPIN_PANEL_MONEY_FUNNEL);
  inventoryFunnel = InventoryUtils::ConvertInventoryFunnel(Text("inventory_funnel", INVENTORY_FUNNEL));
  buttonActivationFunnel = EnumUtils::ConvertButtonsActivationFunnel(
      Text("ui_buttons_activation_funnel", UI_BUTTONS_ACTIVATION_FUNNEL));

  maxWagonCount = Int("max_wagon_count", 15);
  mergeCount = IntAtLeast(2, "merge_count", 2);
  tapAmountMultiplier = Multiplier("tap_amount_multiplier", 2, kLargestTapMultiplier);
  addWagonRemoteFunnel = ConvertAddBallLevelFunnel(Text("add_wagon_level_funnel", ADD_WAGON_LEVEL_FUNNEL));
  incrementButtonFunnel =
      EnumUtils::ConvertIncrementButtonsFunnel(Text("increment_btn_funnel", INCREMENT_BTN_FUNNEL));

  levelDifficultyFunnel =
      EnumUtils::ConvertLevelDifficultyFunnel(Text("level_difficulty_funnel", LEVEL_DIFFICULTY_FUNNEL));
  loopLevelDifficultyMultiplier = Multiplier("loop_level_difficulty_multiplier", 2);
  gameEndPanelWaitTime = Float("game_end_panel_wait_time", 0.1f);
  cardDropRate = static_cast<float>(Int("default_card_drop_rate", 100));
  dropRateShatterCount = Int("drop_rate_shatter_count", 10);
  shatterDestroyWaitTime = Int("shatter_destroy_wait_time", 15);
  rocketDamage = Int("rocket_damage", 50);
  cameraRotateSpeed = Float("camera_rotate_speed", 80);
  helicopterDamageMultiplier = Multiplier("helicopter_damage_multiplier", 1);
  helicopterFireRate = Float("helicopter_fire_rate", 0.25f);

  brickEarnDivider = Int("brick_earn_divider", 6);
  brickBonusCount = IntAtLeast(0, "brick_bonus_count", 10);
  brickFlyPercent = FloatAtMost(1, "brick_fly_percent", 0.2f);
  collectionStarPriceMultiplier = Float("collection_star_price_mult", 0.75f);
  starInfoPanelRemoteData = EnumUtils::ConvertStarInfoPanelRemoteData(
      Text("star_info_panel_price_data", STAR_INFO_PANEL_REMOTE_PRICE_DATA));
  roomTutorialLevel = Int("room_tutorial_level", 2);
  roomMusicVolume = Float("room_music_volume", 0.05f);
  roomMusicIndex = Int("room_music_index", 1);
}

int RemoteManager::RWOfferActivationTime() const {
  const bool pastFirst = PrefManager::HasActivationKey(ConstantUtils::FIRST_RW_OFFER_ACTIVATED);
  return pastFirst ? offerLoopActivationTime : offerFirstActivationTime;
}

std::optional<OfferRemoteData> RemoteManager::GetOfferRemoteData(OfferType offer) const {
  const auto found = std::ranges::find(offerRemoteData, offer, &OfferRemoteData::offerType);
  return found == offerRemoteData.end() ? std::nullopt : std::optional(*found);
}

int RemoteManager::GetButtonActivationLevel(UIButtonType buttonType) const {
  const auto found =
      std::ranges::find(buttonActivationFunnel, buttonType, &UIButtonActivationFunnel::buttonType);
  return found == buttonActivationFunnel.end() ? 0 : found->activationLevel;
}

LevelDifficultyElement RemoteManager::GetLevelDifficultyElement() const {
  if (levelDifficultyFunnel.empty()) return {};
  const auto& level = BroventManager::Instance().LevelManager()->activeLevel;
  const int lastNumber = static_cast<int>(levelDifficultyFunnel.size());
  return levelDifficultyFunnel[std::clamp(level ? level->NumericPart() : 1, 1, lastNumber) - 1];
}

std::optional<AddWagonRemoteFunnel> RemoteManager::GetWagonRemoteData(int incrementButtonLevel) const {
  int bought = 0;
  for (const AddWagonRemoteFunnel& step : addWagonRemoteFunnel) {
    if (bought < incrementButtonLevel) bought = SaturatingAdd(bought, step.wagonCount);
    if (bought >= incrementButtonLevel) return AddWagonRemoteFunnel{step.level, bought};
  }
  return std::nullopt;
}

std::optional<AddWagonRemoteFunnel> RemoteManager::GetWagonRemoteData(IncrementButtonType buttonType) const {
  return GetWagonRemoteData(PrefManager::GetIncrementButtonLevel(buttonType));
}
