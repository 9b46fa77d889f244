/*
 * Holds small helpers around the game's enums: the choice of a way to pay and the buttons that
 * show it, the reading and writing of times, and movement along paths. The payment helpers read
 * the player's balance from `PrefManager` at each call, so a button has to be updated again once
 * the balance changes. Lookups that find nothing give a default value or leave everything hidden.
 */
#include "foundation/state/enum_utils.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "foundation/state/action_manager.h"
#include "foundation/state/activation_field_data.h"
#include "foundation/state/level_map_element_container.h"
#include "foundation/state/pref_manager.h"
#include "platform/culture.h"

namespace EnumUtils {
namespace {

using engine::Vec3;

// A ticket takes precedence over watching an ad.
ActivationFieldType WayWithoutMoney() {
  return PrefManager::HasAdvertisementTicket() ? ActivationFieldType::Ticket : ActivationFieldType::RW;
}

}  // namespace

std::string GetEventSuffix(ActivationFieldType eventSource) {
  switch (eventSource) {
    case ActivationFieldType::FirstFree:
      return "ffree";
    case ActivationFieldType::RW:
      return "rw";
    case ActivationFieldType::Ticket:
      return "ticket";
    case ActivationFieldType::Currency:
      return "currency";
    default:
      return {};
  }
}

PoolType GetCurrencyPoolType(CurrencyType currencyType) {
  switch (currencyType) {
    case CurrencyType::Gold:
      return PoolType::CurrencyGoldParticle;
    case CurrencyType::Money:
      return PoolType::CurrencyMoneyParticle;
    case CurrencyType::Gem:
      return PoolType::CurrencyGemParticle;
    case CurrencyType::Ticket:
      return PoolType::CurrencyTicketParticle;
    default:
      return PoolType::Default;
  }
}

// Returns a copy of the first match, or a default-constructed element if there is none.
LevelMapElementContainer GetElement(std::span<const LevelMapElementContainer> container, LevelType type) {
  const auto found = std::ranges::find(container, type, &LevelMapElementContainer::levelType);
  return found == container.end() ? LevelMapElementContainer() : *found;
}

void SetActiveElements(std::span<const ActivationFieldData> container, bool active) {
  for (const ActivationFieldData& field : container) field.ChangeActiveState(active);
}

void SetActive(std::span<const ActivationFieldData> container, ActivationFieldType activationFieldType,
               bool active) {
  // Hiding all fields first leaves at most one visible. With `active` false, or without a field of
  // that type, none is.
  SetActiveElements(container, false);
  const auto found = std::ranges::find(container, activationFieldType, &ActivationFieldData::fieldType);
  if (found != container.end()) found->ChangeActiveState(active);
}

void UpdateAdButtonStatus(std::span<const ActivationFieldData> container) {
  SetActive(container, WayWithoutMoney(), true);
}

// Money comes first, then a ticket, then an ad. With 100 money, a price of 100 gives `Currency`
// and one of 101 gives `Ticket` or `RW`.
ActivationFieldType GetActivationType(int price) {
  return PrefManager::GetMoney() >= price ? ActivationFieldType::Currency : WayWithoutMoney();
}

// Whole hours are left out: 3725 seconds, which is 1:02:05, gives "02:05".
std::string TimeSpanToString(TimeSpan span) {
  const std::chrono::hh_mm_ss parts(span);
  return fmt::format("{:02}:{:02}", parts.minutes().count(), parts.seconds().count());
}

DateTime ConvertToDateTime(std::string_view value) {
  const auto written = platform::Culture::Current().TryParseDateTime(value);
  // Takes over the clock reading as written, without any shift between time zones.
  return written ? DateTime(written->time_since_epoch()) : kMinDateTime;
}

TimeSpan ConvertToTimeSpan(std::string_view value) {
  const DateTime time = ConvertToDateTime(value);
  // Drops the date and keeps the time since midnight. Text that cannot be read gives zero, as
  // `kMinDateTime` is itself a midnight.
  return time - std::chrono::floor<std::chrono::days>(time);
}

int Random(engine::Vec2i border) { return engine::random::Range(border.x, border.y); }

void ReleasePoints(std::span<const engine::Ref<Point>> points) {
  for (const auto& point : points) ActionManager::ReleasePoint(point);
}

// The tween loops endlessly and so never completes by itself; whoever starts it has to end it.
engine::Tween StartPath(engine::Ref<engine::Transform> tr, std::vector<Vec3> path, float tweenTime) {
  constexpr engine::tween::PathOptions kFacingAhead{.lookAhead = 0.01f, .turn = engine::tween::Turn::YawOnly};
  return engine::tween::Path(tr, std::move(path), tweenTime, kFacingAhead)
      .Ease(engine::Ease::Linear)
      .Loops(engine::kEndless);
}

std::vector<Vec3> GetTweenPath(engine::Ref<engine::Transform> tr, std::vector<Vec3> path) {
  // Only the shape of the path is read, so the duration has no effect on the points.
  constexpr float kAnyDuration = 5;
  constexpr int kSubdivisions = 10;
  const engine::Tween tween = StartPath(tr, std::move(path), kAnyDuration);
  // Paused at once, so that asking for the points does not set `tr` moving along the path.
  tween.Pause();
  return tween.PathPoints(kSubdivisions);
}

void Follow(engine::Transform& follower, const engine::Transform& target, float offsetMult, float speed) {
  // The goal lies `offsetMult` behind the target, along its forward direction.
  const Vec3 goal = target.Position() - target.Forward() * offsetMult;
  // Used both as a distance and as a fraction of the turn: a physics step of 0.02 and a speed of 5
  // give 0.1, so the follower moves at most 0.1 units and turns a tenth of the way. It assumes one
  // call per physics step.
  const float step = engine::time::kPhysicsStep * speed;
  follower.SetPosition(engine::MoveTowards(follower.Position(), goal, step));
  // Measured from the position just set, so the follower turns towards what is left of the way.
  const engine::Quat facingGoal = engine::LookRotation(goal - follower.Position());
  follower.SetRotation(engine::Slerp(follower.Rotation(), facingGoal, step));
}

}  // namespace EnumUtils
