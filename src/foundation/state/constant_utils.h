/*
 * Offers access to the currencies by type, and gathers the strings that would otherwise be
 * repeated across the game. The default remote texts are plain strings whose separators differ
 * from one to the next, so each has to be split in its own way. Keys, paths and property names
 * have to match what is stored, shipped or declared elsewhere, character for character.
 */
#pragma once

#include "engine/core/delegate.h"
#include "foundation/state/enums.h"

/// Constants that many parts of the game share, and the currencies by their type.
namespace ConstantUtils {

/// 0 for a type that is no currency.
int GetCurrency(CurrencyType type);
// Holding exactly the price is enough: 50 covers a price of 50. This only tests; paying takes a
// separate `ChangeCurrency` with the negated price.
bool HasEnoughCurrency(CurrencyType type, int price);

/// Adds to a currency; a negative amount pays.
void ChangeCurrency(CurrencyType type, int amount);

/// Has `callback` called after every change of that currency, for as long as its owner lives.
void AddCurrencyListener(CurrencyType type, const engine::Action<>& callback);

/// Takes away the callbacks of that owner.
void RemoveCurrencyListener(CurrencyType type, engine::Owner owner);

// Texts shown to the player.
inline constexpr char AD_IS_NOT_READY[] = "Ad is not ready!";
inline constexpr char AD_NOT_COMPLETED[] = "Ad is not completed!";
inline constexpr char AD_ALREADY_SHOWING[] = "Wait for the ad to end!";
inline constexpr char NOT_ENOUGH_BRICK[] = "Not enough brick!";
inline constexpr char NO_CURRENCY_GEM[] = "Not enough gem!";
inline constexpr char TOAST_MERGE_BUTTON_DEACTIVE[] = "Button is deactive!";
inline constexpr char INTERNET_CONNECTION_FAILED[] = "Internet connection failed!";
inline constexpr char WAIT_FOR_ACTIVE_OFFER[] = "Wait for active offer!";
inline constexpr char MAX[] = "Lv. MAX";

// Analytics events.
inline constexpr char INCREMENT_BTN_CLICKED[] = "inc_btn_{0}_{1}";
inline constexpr char DailyGiftCollected[] = "daily_gift_collect";
inline constexpr char APP_OPEN_TOKEN[] = "app_open_token";

// What the remote texts are when the service does not say otherwise.
inline constexpr char UI_BUTTONS_ACTIVATION_FUNNEL[] = "Shop_0,Spin_4,FreeGift_0";
// The literals are joined without a gap, so the comma that ends a line of text is part of the
// data. Splitting at underscores gives groups of two numbers, "7,5", "10,5", "2,10" and so on,
// while splitting at commas would leave a lone "7" in front and a lone "30" at the end.
inline constexpr char LEVEL_DIFFICULTY_FUNNEL[] =
    "7,5_10,5_2,10_50,12_150,10_120,12_160,20_260,20_400,30_750,30_400,30_1200,30_800,"
    "30_1500,30_6000,30_2000,30_6000,30_2000,30_2000,30_4000,30_300,30_40000,30_15000,"
    "30_1750,30_650,30_800,30_600,30_2500,30_2000,30_30000,30";
// Three parts split by semicolons, the last a bracketed list. Hyphens divide the names in it, so a
// name cannot contain one. `FREE_RW_GIFT_FUNNEL` has the same shape.
inline constexpr char ACHIEVEMENT_FUNNEL[] = "23:59;5;[Money-Merge-BuyWagon-UseOffer-DemolishBuilding]";
inline constexpr char STAR_INFO_PANEL_REMOTE_PRICE_DATA[] = "0.100-2.250-5";
inline constexpr char DAILY_GIFT_FUNNEL[] = "Gift 1,Gift 2,Gift 3,Gift 4,Gift 5,Gift 6,Gift 7";
inline constexpr char FREE_RW_GIFT_FUNNEL[] = "12:0;6;[Deal1-Deal2-Deal3-Deal4-Deal5-Deal6]";
inline constexpr char FREE_RW_PANEL_MONEY_FUNNEL[] = "50-100-150-250-500-1000";
inline constexpr char SPIN_PANEL_MONEY_FUNNEL[] = "25-50-100-250-500";
// Underscores divide the entries here, and the dot stands inside an entry.
inline constexpr char ADD_WAGON_LEVEL_FUNNEL[] = "1.20_2.20_3.20_4.20_5.20_6.20";
// Commas divide the entries, and an underscore divides the name from its number: "Merge_2.5" is
// "Merge" and "2.5".
inline constexpr char INCREMENT_BTN_FUNNEL[] = "AddWagon_2.3,Merge_2.5,Speed_2.1";
// The comma after "ExplosiveAmmoRate" keeps that name apart from "PiercingRate" when the two
// literals are joined.
inline constexpr char INVENTORY_FUNNEL[] =
    "Damage,Income,Speed,FireRate,CriticalHitChance,CardDropRate,ExplosiveAmmoRate,"
    "PiercingRate,ExtraWagonChance,ExtraMergeLevelChance,DiscountRate,DropBomb";
// Each entry is a name followed by four numbers, all split by underscores, so a name must not
// contain an underscore itself.
inline constexpr char RW_OFFER_DATA[] =
    "AutoTap_45_1_45_1,Income_45_1.5_2_1,GoldenGun_45_1.5_2_1,DamageBoost_45_1.5_2_1,"
    "Airstrike_45_1.5_2_1";
// The names carry the prefix "RW_", which those in `RW_OFFER_DATA` lack, so the two lists do not
// match by plain comparison.
inline constexpr char OFFER_ACTIVATION_FUNNEL[] = "RW_AutoTap,RW_Income,RW_GoldenGun,RW_Airstrike";
inline constexpr char DEFAULT_LEVEL_ORDER[] =
    "1-2-3-4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30";
inline constexpr char DEFAULT_LOOP_LEVEL_ORDER[] =
    "27-10-17-24-3-11-26-21-2-8-18-16-5-25-12-14-4-9-15-19-7-28-20-6-23-29-22-30-13-21";

// Preference keys.
inline constexpr char FIRST_RW_OFFER_ACTIVATED[] = "first_rw_offer_activated";
inline constexpr char PKEY_EXTRA_BRICK[] = "ExtraBrickTutorial";
inline constexpr char PKEY_BYPASS[] = "Bypass";
inline constexpr char PKEY_LEVEL[] = "Level";
inline constexpr char PKEY_MONEY[] = "Money";
// Lower case, unlike the keys around it. A changed spelling would no longer find the value already
// stored on a device.
inline constexpr char PKEY_GOLD[] = "gold";
inline constexpr char PKEY_SOUND[] = "Sound";
inline constexpr char PKEY_MUSIC[] = "Music";
inline constexpr char PKEY_VIBRATION[] = "Vibration";

// Resource paths and the game scene.
inline constexpr char INVENTORY_ELEMENTS_SCRIPTABLE_PATH[] = "InventoryElements";
inline constexpr char RW_OFFERS_SC_PATH[] = "RWOffers";
inline constexpr char STATISTIC_CARD_SCRIPTABLES[] = "StatisticCards";
inline constexpr char LEVELS[] = "Levels";
inline constexpr char LEVEL[] = "Level";
// The space at the end belongs to the path: appending 12 gives "Levels/Level 12".
inline constexpr char LEVELS_PATH[] = "Levels/Level ";
inline constexpr char MAIN_SCENE[] = "Main";

// Tween ids, animator parameters and layers.
inline constexpr char CAMERA_SHAKE_TWEEN_ID[] = "camera_shake_tw_id";
inline constexpr char ANIM_SPEED[] = "anim_speed";
inline constexpr char ANIM_MODE[] = "AnimMode";
inline constexpr char LAYER_UI[] = "UI";

// Material properties.
inline constexpr char PROP_COLOR[] = "_Color";
inline constexpr char PROP_MAIN_TEXTURE[] = "_MainTex";
// The same property as `PROP_MAIN_TEXTURE`, so a value set through one name replaces that set
// through the other.
inline constexpr char PROP_ALBEDO[] = "_MainTex";
inline constexpr char PROP_EMISSION_COLOR[] = "_EmissionColor";
inline constexpr char PROP_EMISSION_TEXTURE[] = "_EmissionMap";
inline constexpr char PROP_SMOOTHNESS[] = "_Glossiness";
inline constexpr char PROP_METALLIC[] = "_Metallic";
inline constexpr char PROP_ALPHA_CUTOFF[] = "_Cutoff";

}  // namespace ConstantUtils
