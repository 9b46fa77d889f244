#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/math/vector.h"
#include "foundation/state/enums.h"
#include "foundation/state/statistic_value.h"

namespace engine {
class AudioSource;
class Joystick;
class SceneObject;
class Transform;
class Tween;
}  // namespace engine

namespace BroventGames {
class ParticleManager;
}

class AchievementElement;
class BuildingController;
class EnemyBase;
class ILockableRoom;
class IncrementButton;
class InventoryElementScriptable;
class InventoryPanelActivationButton;
class LevelController;
class Locomotive;
class MaterialManager;
class PathNode;
class Point;
class Rail;
class Shatter;
class ShopDataManager;
class SpriteManager;
class StarInfoPanel;
class WagonBase;
struct AchievementElementSaveData;
struct GiftData;
struct HexagonalPathData;
struct InventoryGiftData;
struct SpeechBalloonInfo;
struct WagonData;

/// Rail points that must not be picked. No list at all and an empty list pick in different ways.
using UsedPoints = std::optional<std::span<const engine::Ref<Point>>>;

using TimeScaleStatusDelegate = void(bool stopTimeScale);
using InterstitialTimerStatusDelegate = void(bool pause);
using ShowInterAdvertisement = void(engine::Action<bool> onInterstitialReady,
                                    engine::Action<> onAdvertisementComplete);
using ShowRWAdvertisement =
    void(engine::Action<bool> advertisementReadyStatus,
         engine::Action<RewardedAdResult, ActivationFieldType> onAdvertisementComplete,
         bool useADTicketIfAvailable);
using UpdateAchievementDataDelegate = void(AchievementType achievementType, float incrementValue);
using GiftRequestDelegate = void(const std::string& productName, std::span<const GiftData> giftData,
                                 bool hasFlyAnimation);
using GameEndDelegate = void(bool isGameWin);
using ChangeStatusOfIncrementButtonDelegate = void(bool canClick,
                                                   std::span<const IncrementButtonType> buttonTypes);
using MergeStatusDelegate = void(bool hasMergable);
using InventoryEventHandler = void(InventoryElementType type, int levelIncrementAmount);
using GetLevelTypesDelegate = std::vector<LevelType>(int fromLevel, int requestedLevelCount);
using ControlOfferActivatorDelegate = void(bool pause);
using RWOfferPanelActivationDelegate = void(OfferType requestedOffer,
                                            engine::Action<OfferActivationStatus> offerActivationCallback);
using SpeechBalloonCallback = void(engine::Ref<engine::Transform> referenceTR,
                                   const SpeechBalloonInfo& balloonInfo);
using TutorialAvailableDelegate = bool(TutorialStepType tutorialStep);
using TutorialPlayDelegate = void(TutorialStepType tutorialStep, bool completeIfPassed,
                                  engine::Action<TutorialStepType> onTutorialStepStarted,
                                  engine::Action<> onPlayProcessFailed);
using MakeVisibleCurrencyFieldDelegate = void(bool highestPriority);
using GetAudioDelegate = engine::Ref<engine::AudioSource>(SoundType type, bool playOnAwake,
                                                          engine::Ref<engine::Transform> parent,
                                                          bool returnPoolOnComplete);
using PlayAudioDelegate = engine::Ref<engine::AudioSource>(SoundType type, bool returnToPool,
                                                           engine::Ref<engine::Transform> parent);
using GetTargetWagonDelegate = engine::Ref<WagonBase>(engine::Vec3 referencePosition);
using GetPointDelegate = engine::Ref<Point>(UsedPoints usedPoints);
using GetNearestPointDelegate = engine::Ref<Point>(engine::Vec3 position, UsedPoints usedPoints);
using HexagonalPathDelegate = std::shared_ptr<HexagonalPathData>(
    std::shared_ptr<HexagonalPathData> lastPathData, engine::Ref<PathNode> startNode,
    engine::Ref<PathNode> lastVisitedNode, int nodeCount);

/// The event hub, through which the parts of the game talk without knowing each other. Its members are
/// listed in action_manager_members.h.
///
/// A member without a result is an event or a command: `GameEnd.Add(this, ...)`, `GameEnd(true)`. Raising an
/// unset one does nothing. A member with a result is a query, which its owner `Set`s when it is created;
/// asking an unset one throws, so test it first where the owner may be missing.
///
/// Every member is unset at each launch and at each restart of a level.
class ActionManager {
 public:
  ActionManager() = delete;

  // Only declared here, so that a source file pays for no delegate type but those it uses.
#define HUB_MEMBER(Name, ...) static engine::Delegate<__VA_ARGS__> Name;
#include "foundation/state/action_manager_members.h"
#undef HUB_MEMBER

  /// Calls `visit(name, member)` for every member.
  static void ForEachMember(auto&& visit) {
#define HUB_MEMBER(Name, ...) visit(std::string_view(#Name), Name);
#include "foundation/state/action_manager_members.h"
#undef HUB_MEMBER
  }

  /// Unsets every member.
  static void ClearActionManagerData();
};
