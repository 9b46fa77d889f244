#include "foundation/remote/remote_manager.h"

#include <limits>

#include <fmt/format.h>

#include "foundation/framework/brovent_manager.h"
#include "foundation/framework/singleton.h"
#include "foundation/remote/brovent_remote_config.h"
#include "foundation/remote/funnel_parsers.h"
#include "foundation/remote/remote_warning.h"
#include "foundation/state/constant_utils.h"
#include "foundation/state/level_manager.h"
#include "foundation/state/pref_manager.h"
#include "foundation/state/saturating.h"

namespace {

/// The values with which the game still works. A value beyond them, or a text that is not a number of the
/// key's kind, is refused: the key takes its built-in value, with one warning. A value that only makes play
/// odd, harder or easier is the remote's to choose; a range keeps out only what would leave the player stuck
/// or break the game.
template <class Number>
struct Usable {
  Number least = std::numeric_limits<Number>::lowest();
  Number most = std::numeric_limits<Number>::max();

  bool Holds(Number value) const { return value >= least && value <= most; }  // Never NaN or infinite.
};

template <class Number>
constexpr Usable<Number> AtLeast(Number least) {
  return {.least = least};
}

template <class Number>
constexpr Usable<Number> AtMost(Number most) {
  return {.most = most};
}

/// Several of them multiplied are still a finite number. Below zero a reward would take and a shot heal.
constexpr Usable<float> kMultiplier{0, 1e6f};
/// The train takes every lap that it is asked for.
constexpr Usable<float> kTapMultiplier{0, 100};
/// Seconds before a panel or its button shows. A player who waits longer takes the game for hung, and
/// behind the win panel and an offer's No Thanks there is nothing else to press.
constexpr Usable<float> kWait = AtMost(60.f);
/// Degrees per unit of drag and second. Any speed turns the view, if wildly; but a frame's turn has to stay
/// a finite number, or the town vanishes from view for the rest of the level.
constexpr Usable<float> kTurnSpeed{-1e36f, 1e36f};
/// In banners of the standard height. The controls stand 182 units above the foot of the screen, so a
/// taller strip would lie over the Play button and the upgrades, and one of the whole screen over everything.
constexpr Usable<float> kBanner = AtMost(3.6f);
/// Below zero a rocket would heal what it hits, by more than the guns can ever take away again.
constexpr Usable<int> kDamage = AtLeast(0);

/// A text that is there but does not parse, or gives a value outside `usable`, is refused with a warning.
template <class Value>
Value Read(const char* key, Value builtIn, Usable<Value> usable = {}) {
  const BroventRemoteConfig& store = BroventRemoteConfig::Instance();
  if (!store.Find(key)) return builtIn;
  if (const std::optional<Value> value = store.TryGet<Value>(key); value && usable.Holds(*value)) {
    return *value;
  }
  RemoteWarning(fmt::format("The remote value \"{:.80}\" of \"{}\" is unusable; using {}", *store.Find(key),
                            key, builtIn));
  return builtIn;
}

std::string Text(const char* key, const char* builtIn) {
  return BroventRemoteConfig::Instance().Get(key, builtIn);
}

bool Bool(const char* key, bool builtIn) { return Read(key, builtIn); }

int Int(const char* key, int builtIn, Usable<int> usable = {}) { return Read(key, builtIn, usable); }

float Float(const char* key, float builtIn, Usable<float> usable = {}) { return Read(key, builtIn, usable); }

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
  bannerHighPhone = Float("banner_high_phone", 3.3f, kBanner);
  bannerLowPhone = Float("banner_low_phone", 3.1f, kBanner);
  bannerIPad = Float("banner_ipad_phone", 2.5f, kBanner);

  offerNoThanksDelay = Float("no_thanks_delay", 2, kWait);
  offerGameStartWaitTime = Int("offer_game_start_wait_time", 10);
  offerActivationFunnel =
      OfferPanelUtils::ConvertOfferActivatorFunnel(Text("offer_activation_funnel", OFFER_ACTIVATION_FUNNEL));
  offerRemoteData = OfferPanelUtils::ConvertToRemoteOfferData(Text("rw_offer_data", RW_OFFER_DATA));
  offerFirstActivationTime = Int("rw_offer_first_activation_time", 90, AtLeast(1));
  offerLoopActivationTime = Int("rw_offer_loop_activation_time", 80, AtLeast(1));
  incomeMultiplierRW = Float("rw_income_multiplier", 1.75f, kMultiplier);
  damageMultiplierRW = Float("rw_damageboost_multiplier", 2, kMultiplier);
  goldenGunDamageMultiplierRW = Float("rw_goldengundamage_multiplier", 2, kMultiplier);
  incomeMultiplierEntitlement = Float("entitlement_income_multiplier", 1.75f, kMultiplier);
  damageMultiplierEntitlement = Float("entitlement_damage_multiplier", 2, kMultiplier);

  dailyGiftPanelActive = Bool("daily_gift_panel_active", true);
  dailyGiftFunnel = Text("daily_gift_panel_funnel", DAILY_GIFT_FUNNEL);
  achievementPanelActive = Bool("achievement_panel_active", true);
  achievementGiftMultiplier = Float("achievement_panel_gift_multiplier", 1, kMultiplier);
  achievementFunnel = Text("achievement_panel_funnel", ACHIEVEMENT_FUNNEL);
  freeGiftPanelActive = Bool("free_rw_gift_panel_status", true);
  freeGiftRWFunnel = Text("free_rw_gift_funnel", FREE_RW_GIFT_FUNNEL);
  freeGiftPanelMoneyFunnel = Numbers("free_gift_panel_money_funnel", FREE_RW_PANEL_MONEY_FUNNEL);
  spinPanelFunnel = Numbers("spin_panel_money_funnel", SPIN_PANEL_MONEY_FUNNEL);
  inventoryFunnel = InventoryUtils::ConvertInventoryFunnel(Text("inventory_funnel", INVENTORY_FUNNEL));
  buttonActivationFunnel = EnumUtils::ConvertButtonsActivationFunnel(
      Text("ui_buttons_activation_funnel", UI_BUTTONS_ACTIVATION_FUNNEL));

  maxWagonCount = Int("max_wagon_count", 15);
  mergeCount = Int("merge_count", 2, AtLeast(2));
  tapAmountMultiplier = Float("tap_amount_multiplier", 2, kTapMultiplier);
  addWagonRemoteFunnel = ConvertAddBallLevelFunnel(Text("add_wagon_level_funnel", ADD_WAGON_LEVEL_FUNNEL));
  incrementButtonFunnel =
      EnumUtils::ConvertIncrementButtonsFunnel(Text("increment_btn_funnel", INCREMENT_BTN_FUNNEL));

  levelDifficultyFunnel =
      EnumUtils::ConvertLevelDifficultyFunnel(Text("level_difficulty_funnel", LEVEL_DIFFICULTY_FUNNEL));
  loopLevelDifficultyMultiplier = Float("loop_level_difficulty_multiplier", 2, kMultiplier);
  gameEndPanelWaitTime = Float("game_end_panel_wait_time", 0.1f, kWait);
  cardDropRate = static_cast<float>(Int("default_card_drop_rate", 100));
  dropRateShatterCount = Int("drop_rate_shatter_count", 10);
  shatterDestroyWaitTime = Int("shatter_destroy_wait_time", 15);
  rocketDamage = Int("rocket_damage", 50, kDamage);
  cameraRotateSpeed = Float("camera_rotate_speed", 80, kTurnSpeed);
  helicopterDamageMultiplier = Float("helicopter_damage_multiplier", 1, kMultiplier);
  helicopterFireRate = Float("helicopter_fire_rate", 0.25f);

  brickEarnDivider = Int("brick_earn_divider", 6);
  brickBonusCount = Int("brick_bonus_count", 10, AtLeast(0));
  brickFlyPercent = Float("brick_fly_percent", 0.2f, AtMost(1.f));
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
