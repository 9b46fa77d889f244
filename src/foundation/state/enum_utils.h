#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "extension/vector_ext.h"
#include "foundation/framework/pool_type.h"
#include "foundation/state/date_time.h"
#include "foundation/state/enums.h"

namespace engine {
class Transform;
class Tween;
}  // namespace engine

class Point;
struct ActivationFieldData;
struct LevelMapElementContainer;

/// The game's own small helpers. Its parsers of remote lists are in remote/funnel_parsers.h.
namespace EnumUtils {

// Lookups by type.

/// The end of an analytics event's name: "ffree", "rw", "ticket", "currency" or nothing.
std::string GetEventSuffix(ActivationFieldType eventSource);

/// No achievement starts out completed.
constexpr bool IsAlreadyCompleted(AchievementType) { return false; }

/// The level at which an upgrade button starts.
constexpr int GetDefaultPrefValue(IncrementButtonType buttonType) {
  return buttonType == IncrementButtonType::AddWagon ? 1 : 0;
}

/// The pool of the icons that fly to that currency's counter; `Default` for no currency.
PoolType GetCurrencyPoolType(CurrencyType currencyType);

/// The first of that type, or one without a template.
LevelMapElementContainer GetElement(std::span<const LevelMapElementContainer> container, LevelType type);

// Pay buttons.

void SetActiveElements(std::span<const ActivationFieldData> container, bool active);

/// Hides every field, then sets the first of that type, if there is one.
void SetActive(std::span<const ActivationFieldData> container, ActivationFieldType activationFieldType,
               bool active);

/// Shows only the ticket field when the player has a ticket, else only the advertisement field.
void UpdateAdButtonStatus(std::span<const ActivationFieldData> container);

/// How the player can pay: with money when there is enough, else with a ticket, else by an advertisement.
ActivationFieldType GetActivationType(int price);

// Times.

/// Whole seconds, cut towards zero.
inline TimeSpan GetTimeSpan(float value) { return TimeSpan(static_cast<TimeSpan::rep>(value)); }
inline TimeSpan GetTimeSpan(int value) { return TimeSpan(value); }

/// "02:03"; hours and days are dropped.
std::string TimeSpanToString(TimeSpan span);

/// Reads a date and time in the device's culture; the smallest one when the text is none.
DateTime ConvertToDateTime(std::string_view value);

/// The time of day of `ConvertToDateTime`.
TimeSpan ConvertToTimeSpan(std::string_view value);

/// That many seconds after the smallest date.
inline DateTime GetDateTime(int value) { return kMinDateTime + TimeSpan(value); }

inline bool CheckIsBig(TimeSpan current, TimeSpan other) { return current > other; }

// Chance and movement.

using BroventGames::VectorExt::GetConeDirections;
using BroventGames::VectorExt::RotateX;
using BroventGames::VectorExt::RotateY;
using BroventGames::VectorExt::RotateZ;

/// In [border.x, border.y).
int Random(engine::Vec2i border);

/// Gives each point back to the rail.
void ReleasePoints(std::span<const engine::Ref<Point>> points);

/// Seconds that the straight way takes at that speed.
inline float CalculateTweenTime(engine::Vec3 currentPos, engine::Vec3 targetPos, float speed) {
  return glm::distance(currentPos, targetPos) / speed;
}

/// Runs along the path without end, one pass in `tweenTime` seconds, turning about the vertical to face
/// ahead.
engine::Tween StartPath(engine::Ref<engine::Transform> tr, std::vector<engine::Vec3> path, float tweenTime);

/// The points with which to draw such a path. It leaves a paused tween on `tr`.
std::vector<engine::Vec3> GetTweenPath(engine::Ref<engine::Transform> tr, std::vector<engine::Vec3> path);

/// One physics step of moving and turning towards the point `offsetMult` units behind the target.
void Follow(engine::Transform& follower, const engine::Transform& target, float offsetMult, float speed);

}  // namespace EnumUtils
