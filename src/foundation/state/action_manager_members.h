// The members of `ActionManager`, each as HUB_MEMBER(Name, signature). Whoever includes this list defines
// that macro; everybody else includes action_manager.h.

// Advertising and pause.
HUB_MEMBER(BannerButtonClicked, void())
HUB_MEMBER(OnRewardedWatched, void())
HUB_MEMBER(OnRWStatusChanged, void(bool opened))
HUB_MEMBER(ShowInterstitialAd, ShowInterAdvertisement)
HUB_MEMBER(ShowRewardedAd, ShowRWAdvertisement)
HUB_MEMBER(OnNoADStatusChanged, void(bool noAds))
HUB_MEMBER(IsBannerActive, bool())
HUB_MEMBER(AdvertisementTicketCountChanged, void())
HUB_MEMBER(OnInterstitialCoffeeBreakRequested, ShowInterAdvertisement)
HUB_MEMBER(ControlInterstitialTimer, InterstitialTimerStatusDelegate)
HUB_MEMBER(ChangeTimeScaleStatus, TimeScaleStatusDelegate)

// Achievements.
HUB_MEMBER(AnyButtonClicked, void())
HUB_MEMBER(OnAchievementTutorialHandRequested, void(engine::Ref<engine::Transform> parent, bool activateHand))
HUB_MEMBER(OnAchievementCollectStatusChanged, void(engine::Ref<AchievementElement>, bool collectable))
HUB_MEMBER(OnAchievementElementCollected, void(engine::Ref<AchievementElement>))
HUB_MEMBER(UpdateAchievementData, UpdateAchievementDataDelegate)
HUB_MEMBER(OnAchievementPanelDataUpdated, void())
HUB_MEMBER(CheckCurrentAchievementsClear, void())
HUB_MEMBER(ActivateAchievement, std::shared_ptr<AchievementElementSaveData>(AchievementType))
HUB_MEMBER(GetAchievementElementSaveData, std::shared_ptr<AchievementElementSaveData>(AchievementType))

// The tap bar.
HUB_MEMBER(OnTapAmountChange, void(float amount))
HUB_MEMBER(GetTapAmount, float())
HUB_MEMBER(GetAutoTapBar, engine::Ref<engine::Transform>())

// Bricks and collection rooms.
HUB_MEMBER(OnBrickCountChanged, void())
HUB_MEMBER(OnActiveCollectionRoomChanged, void(int roomIndex))
HUB_MEMBER(CollectionRoomFocused, void(int roomIndex))
HUB_MEMBER(HasNextCollectionRoom, bool())
HUB_MEMBER(GetCollectionRoom, engine::Ref<ILockableRoom>(int))
HUB_MEMBER(RoomCompleted, void(int))
HUB_MEMBER(AddCollectionItem, void())
HUB_MEMBER(GetStarInfoPanel, engine::Ref<StarInfoPanel>())

// Gifts.
HUB_MEMBER(OnGiftRequested, GiftRequestDelegate)
HUB_MEMBER(DailyGiftPanelStateCompleted, void())
HUB_MEMBER(OnFreeRWGiftCollected, void(std::span<const GiftData>))

// The end of a run.
HUB_MEMBER(GameEnd, GameEndDelegate)
HUB_MEMBER(OnRevive, void())

// Upgrade buttons.
HUB_MEMBER(ClickIncrementButton, void(IncrementButtonType))
HUB_MEMBER(IncrementButtonProcessCompleted, void(IncrementButtonType))
HUB_MEMBER(GetIncrementButton, engine::Ref<IncrementButton>(IncrementButtonType))
HUB_MEMBER(IncrementButtonsInitialized, void())
HUB_MEMBER(ChangeIncrementButtonStatus, ChangeStatusOfIncrementButtonDelegate)
HUB_MEMBER(MergeStatusChanged, MergeStatusDelegate)
HUB_MEMBER(BonusIncrementProcess, void(IncrementButtonType))

// The inventory.
HUB_MEMBER(InitializeInventoryActivationButton, void())
HUB_MEMBER(OnInventoryGiftEarned, void(std::span<const InventoryGiftData>))
HUB_MEMBER(OnInventoryGiftRemoved, void(std::span<const InventoryGiftData>))
HUB_MEMBER(InventoryActivationButton, engine::Ref<InventoryPanelActivationButton>())
HUB_MEMBER(GetInventoryElementScriptable, std::shared_ptr<InventoryElementScriptable>(InventoryElementType))
HUB_MEMBER(UpdateInventoryData, InventoryEventHandler)
HUB_MEMBER(OpenCardPanel, void(engine::Ref<BuildingController>, std::shared_ptr<InventoryElementScriptable>))
HUB_MEMBER(CloseSpeechBalloon, void())
HUB_MEMBER(SetSpeechBalloon, SpeechBalloonCallback)

// The network.
HUB_MEMBER(OnInternetConnectionFailed, void())
HUB_MEMBER(OnInternetConnectionSuccess, void())

// The shop and entitlements.
HUB_MEMBER(OnShopStatusChanged, void(CallbackStatus))
HUB_MEMBER(GetShopData, std::shared_ptr<ShopDataManager>())
HUB_MEMBER(OnShopItemActivated, void(ShopItemType))
HUB_MEMBER(ActivateShopTab, void(ShopTabButtonTypes))

// Offers.
HUB_MEMBER(OnOfferTimerChanged, void(int seconds))
HUB_MEMBER(ActiveOffers, std::vector<OfferType>())
HUB_MEMBER(ControlOfferActivatorStatus, ControlOfferActivatorDelegate)
HUB_MEMBER(ActivateRWOfferPanel, RWOfferPanelActivationDelegate)
HUB_MEMBER(OnRWOfferActivated, void(OfferType))
HUB_MEMBER(OnRWOfferCompleted, void(OfferType))

// Statistics.
HUB_MEMBER(PassedGameTime, int())
HUB_MEMBER(AddStatisticInfo, void(StatisticCardType, float))
HUB_MEMBER(HasStatisticInfo, bool(StatisticCardType))
HUB_MEMBER(GetStatisticInfo, StatisticValue(StatisticCardType))

// The tutorial.
HUB_MEMBER(GetTutorialHand, engine::Ref<engine::Transform>())
HUB_MEMBER(CloseTutorialHand, void())
HUB_MEMBER(ActivateTutorialHand, void(TutorialStepType))
HUB_MEMBER(ActivateFocusTutorialPanel, void(TutorialStepType))
HUB_MEMBER(StartTutorialWithDelay, void(TutorialStepType, float seconds))
HUB_MEMBER(CheckIsCurrentTutorial, TutorialAvailableDelegate)
HUB_MEMBER(CheckIsPassedTutorial, TutorialAvailableDelegate)
HUB_MEMBER(PlayTutorial, TutorialPlayDelegate)
HUB_MEMBER(OnTutorialStepStarted, void(TutorialStepType))
HUB_MEMBER(OnTutorialStepCompleted, void(TutorialStepType))
HUB_MEMBER(OnExtraTutorialStepStarted, void(TutorialExtraStepType))
HUB_MEMBER(OnExtraTutorialStepCompleted, void(TutorialExtraStepType))
HUB_MEMBER(OnAllTutorialsCompleted, void())
HUB_MEMBER(CurrentTutorial, TutorialStepType())
HUB_MEMBER(HasActiveTutorial, bool())
HUB_MEMBER(AllTutorialsCompleted, bool())

// The wheel of fortune.
HUB_MEMBER(OnSpinPanelStatusChanged, void(CallbackStatus, bool))
HUB_MEMBER(OnFirstTicketCollected, void())

// The currency display and the toast.
HUB_MEMBER(GetCurrencyPlaceTR, engine::Ref<engine::Transform>(CurrencyType))
HUB_MEMBER(ChangeCurrencyFieldsVisibilityPriority, MakeVisibleCurrencyFieldDelegate)
HUB_MEMBER(OnMoneyCurrencyChanged, void())
HUB_MEMBER(OnGoldCurrencyChanged, void())
HUB_MEMBER(OnGemChanged, void())
HUB_MEMBER(ShowToastMessage, void(const std::string& message))

// The player character.
HUB_MEMBER(ActiveJoystick, engine::Ref<engine::Joystick>())
HUB_MEMBER(OnPlayerMovementStatusChanged, void(MovementStatus))
HUB_MEMBER(PlayerMovementStatus, MovementStatus())

// The level and its camera.
HUB_MEMBER(GetLevelTypes, GetLevelTypesDelegate)
HUB_MEMBER(FocusCamera, void())
HUB_MEMBER(RailCameraFocusCompleted, void())
HUB_MEMBER(CameraShake, void())
HUB_MEMBER(ActiveLevelController, engine::Ref<LevelController>())
HUB_MEMBER(PhysicParent, engine::Ref<engine::Transform>())
HUB_MEMBER(CameraIsRotated, bool())
HUB_MEMBER(SetAllowRotate, void(bool allow))

// Sounds and the framework's managers.
HUB_MEMBER(GetAudioSource, GetAudioDelegate)
HUB_MEMBER(PlayAudio, PlayAudioDelegate)
HUB_MEMBER(GetRandomPitchValue, float(SoundType))
HUB_MEMBER(PlayBulletSound, void())
HUB_MEMBER(PlayCollapseSound, void(int pieces))
HUB_MEMBER(ParticleManager, std::shared_ptr<BroventGames::ParticleManager>())
HUB_MEMBER(MaterialManager, std::shared_ptr<::MaterialManager>())
HUB_MEMBER(SpriteManager, std::shared_ptr<::SpriteManager>())

// Buildings.
HUB_MEMBER(GetShatter, engine::Ref<Shatter>(engine::Vec3 referencePosition))
HUB_MEMBER(OnShatterDead, void(engine::Ref<Shatter>))
HUB_MEMBER(OnShattersCountChanged, void(int count))
HUB_MEMBER(OnShatterListMaxCountChanged, void(int count))
HUB_MEMBER(GetAllBuilding, std::vector<engine::Ref<BuildingController>>())
HUB_MEMBER(AddExistShatters, void(std::span<const engine::Ref<Shatter>>))

// Enemies.
HUB_MEMBER(OnEnemyDie, void(engine::Ref<EnemyBase>))
HUB_MEMBER(AddEnemyManually, void(engine::Ref<EnemyBase>))
HUB_MEMBER(EnemySpawnProcessCompleted, void())

// What cards, offers and entitlements add up to. The chances are rolled anew at every call.
HUB_MEMBER(IsCriticalHit, bool())
HUB_MEMBER(HasPiercing, bool())
HUB_MEMBER(HasExplosiveAmmo, bool())
HUB_MEMBER(DamageMultiplier, float())
HUB_MEMBER(FireRateMultiplier, float())
HUB_MEMBER(IncomeMultiplier, float())
HUB_MEMBER(HasDropBombChance, bool())
HUB_MEMBER(HasCardDropChance, bool())
HUB_MEMBER(CardDropRate, float())
HUB_MEMBER(HasExtraWagon, bool())
HUB_MEMBER(HasExtraMergeLevel, bool())
HUB_MEMBER(DiscountRate, float())
HUB_MEMBER(SpeedValue, float())

// The train.
HUB_MEMBER(GetTargetWagon, GetTargetWagonDelegate)
HUB_MEMBER(WagonDead, void(engine::Ref<WagonBase>))
HUB_MEMBER(AddNewLocomotive, engine::Ref<Locomotive>())
HUB_MEMBER(ActiveLocomotive, engine::Ref<Locomotive>())
HUB_MEMBER(HasWagonCapacity, bool())
HUB_MEMBER(AddWagon, void())
HUB_MEMBER(GetWagonData, WagonData(WagonType, int level))
HUB_MEMBER(HasMergeableWagon, bool())
HUB_MEMBER(ChangeTrainDirection, void())
HUB_MEMBER(AddTween, void(engine::Tween pathTween, engine::Ref<engine::SceneObject> car))
HUB_MEMBER(LocomotiveDirectionChanged, void(LocomotiveDirection))

// Rails.
HUB_MEMBER(GetPoint, GetPointDelegate)
HUB_MEMBER(GetNearestPoint, GetNearestPointDelegate)
HUB_MEMBER(ReleasePoint, void(engine::Ref<Point>))
HUB_MEMBER(RailStarted, void())
HUB_MEMBER(RailCompleted, void())
HUB_MEMBER(RailIndexChanged, void(int railIndex))
HUB_MEMBER(GetActiveRail, engine::Ref<Rail>())
HUB_MEMBER(GetHexagonalPath, HexagonalPathDelegate)
HUB_MEMBER(GetInitialPathNode, engine::Ref<PathNode>())
HUB_MEMBER(GetLoopPath, std::shared_ptr<HexagonalPathData>())
