#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/remote/funnel_records.h"

/// The remote configuration as typed values, read once in each game scene. `Init` lists the keys, the
/// built-in values and the ranges in which the game still works: a built-in value stands in for whatever is
/// missing, does not parse, or would break the game or leave the player stuck.
class RemoteManager final : public engine::Component {
 public:
  /// Made and read on first use in each scene. Do not place one in a scene: that one is never read.
  static RemoteManager& Instance();

  void Init();

  /// Seconds until the next offer; always positive. The very first offer has a time of its own.
  int RWOfferActivationTime() const;

  /// Empty for an offer that the list lacks.
  std::optional<OfferRemoteData> GetOfferRemoteData(OfferType offer) const;

  /// 0 for a button that the list lacks.
  int GetButtonActivationLevel(UIButtonType buttonType) const;

  /// The entry of the active level's asset, or the nearest one when the list does not reach it.
  LevelDifficultyElement GetLevelDifficultyElement() const;

  /// The level of the wagons that are bought at that level of the button, with the button level at which that
  /// step ends. Empty past the last step.
  std::optional<AddWagonRemoteFunnel> GetWagonRemoteData(int incrementButtonLevel) const;

  /// The same at the button's stored level.
  std::optional<AddWagonRemoteFunnel> GetWagonRemoteData(IncrementButtonType buttonType) const;

  // Advertising and the review request. Times are seconds.
  int RateUsRequest() const { return rateUsRequest; }
  int FirstInterTime() const { return firstInterTime; }
  int InterstitialTime() const { return interstitialTime; }
  bool InterstitialActive() const { return interstitialActive; }
  float BannerHighPhone() const { return bannerHighPhone; }
  float BannerLowPhone() const { return bannerLowPhone; }
  float BannerIPad() const { return bannerIPad; }

  // Offers and entitlements.
  float OfferNoThanksDelay() const { return offerNoThanksDelay; }
  int OfferGameStartWaitTime() const { return offerGameStartWaitTime; }
  const std::vector<::OfferActivationFunnel>& OfferActivationFunnel() const { return offerActivationFunnel; }
  float IncomeMultiplierRW() const { return incomeMultiplierRW; }
  float DamageMultiplierRW() const { return damageMultiplierRW; }
  float GoldenGunDamageMultiplierRW() const { return goldenGunDamageMultiplierRW; }
  float IncomeMultiplierEntitlement() const { return incomeMultiplierEntitlement; }
  float DamageMultiplierEntitlement() const { return damageMultiplierEntitlement; }

  // Gifts, achievements and the other panels. The three texts are parsed by their panels.
  bool DailyGiftPanelActive() const { return dailyGiftPanelActive; }
  const std::string& DailyGiftFunnel() const { return dailyGiftFunnel; }
  bool AchievementPanelActive() const { return achievementPanelActive; }
  float AchievementGiftMultiplier() const { return achievementGiftMultiplier; }
  const std::string& AchievementFunnel() const { return achievementFunnel; }
  bool FreeGiftPanelActive() const { return freeGiftPanelActive; }
  const std::string& FreeGiftRWFunnel() const { return freeGiftRWFunnel; }
  const std::vector<int>& FreeGiftPanelMoneyFunnel() const { return freeGiftPanelMoneyFunnel; }
  const std::vector<int>& SpinPanelFunnel() const { return spinPanelFunnel; }
  const std::vector<InventoryElementType>& InventoryFunnel() const { return inventoryFunnel; }

  // The train and its upgrades.
  int MaxWagonCount() const { return maxWagonCount; }
  int MergeCount() const { return mergeCount; }
  float TapAmountMultiplier() const { return tapAmountMultiplier; }
  const std::vector<::IncrementButtonFunnel>& IncrementButtonFunnel() const { return incrementButtonFunnel; }

  // The level.
  const std::vector<LevelDifficultyElement>& LevelDifficultyFunnel() const { return levelDifficultyFunnel; }
  float LoopLevelDifficultyMultiplier() const { return loopLevelDifficultyMultiplier; }
  float GameEndPanelWaitTime() const { return gameEndPanelWaitTime; }
  float CardDropRate() const { return cardDropRate; }
  int DropRateShatterCount() const { return dropRateShatterCount; }
  int ShatterDestroyWaitTime() const { return shatterDestroyWaitTime; }
  int RocketDamage() const { return rocketDamage; }
  float CameraRotateSpeed() const { return cameraRotateSpeed; }
  float HelicopterDamageMultiplier() const { return helicopterDamageMultiplier; }
  float HelicopterFireRate() const { return helicopterFireRate; }

  // Bricks and collection rooms.
  int BrickEarnDivider() const { return brickEarnDivider; }
  int BrickBonusCount() const { return brickBonusCount; }
  float BrickFlyPercent() const { return brickFlyPercent; }
  float CollectionStarPriceMultiplier() const { return collectionStarPriceMultiplier; }
  const ::StarInfoPanelRemoteData& StarInfoPanelRemoteData() const { return starInfoPanelRemoteData; }
  int RoomTutorialLevel() const { return roomTutorialLevel; }
  float RoomMusicVolume() const { return roomMusicVolume; }
  int RoomMusicIndex() const { return roomMusicIndex; }

 private:
  int rateUsRequest = 0;
  int firstInterTime = 0;
  int interstitialTime = 0;
  bool interstitialActive = false;
  float bannerHighPhone = 0;
  float bannerLowPhone = 0;
  float bannerIPad = 0;

  float offerNoThanksDelay = 0;
  int offerGameStartWaitTime = 0;
  std::vector<::OfferActivationFunnel> offerActivationFunnel;
  std::vector<OfferRemoteData> offerRemoteData;
  int offerFirstActivationTime = 0;
  int offerLoopActivationTime = 0;
  float incomeMultiplierRW = 0;
  float damageMultiplierRW = 0;
  float goldenGunDamageMultiplierRW = 0;
  float incomeMultiplierEntitlement = 0;
  float damageMultiplierEntitlement = 0;

  bool dailyGiftPanelActive = false;
  std::string dailyGiftFunnel;
  bool achievementPanelActive = false;
  float achievementGiftMultiplier = 0;
  std::string achievementFunnel;
  bool freeGiftPanelActive = false;
  std::string freeGiftRWFunnel;
  std::vector<int> freeGiftPanelMoneyFunnel;
  std::vector<int> spinPanelFunnel;
  std::vector<InventoryElementType> inventoryFunnel;
  std::vector<UIButtonActivationFunnel> buttonActivationFunnel;

  int maxWagonCount = 0;
  int mergeCount = 0;
  float tapAmountMultiplier = 0;
  std::vector<AddWagonRemoteFunnel> addWagonRemoteFunnel;
  std::vector<::IncrementButtonFunnel> incrementButtonFunnel;

  std::vector<LevelDifficultyElement> levelDifficultyFunnel;
  float loopLevelDifficultyMultiplier = 0;
  float gameEndPanelWaitTime = 0;
  float cardDropRate = 0;
  int dropRateShatterCount = 0;
  int shatterDestroyWaitTime = 0;
  int rocketDamage = 0;
  float cameraRotateSpeed = 0;
  float helicopterDamageMultiplier = 0;
  float helicopterFireRate = 0;

  int brickEarnDivider = 0;
  int brickBonusCount = 0;
  float brickFlyPercent = 0;
  float collectionStarPriceMultiplier = 0;
  ::StarInfoPanelRemoteData starInfoPanelRemoteData;
  int roomTutorialLevel = 0;
  float roomMusicVolume = 0;
  int roomMusicIndex = 0;
};
