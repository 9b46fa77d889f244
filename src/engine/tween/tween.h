#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/rect_transform.h"
#include "engine/tween/tween_handle.h"

/// Starts tweens, and controls them by id. A tween ends with its target, but not when that is deactivated.
/// An empty target throws. Tweens of interface components are in ui_tweens.h.
///
///     tween::Scale(panel, fullSize, 0.3f).From(0).Ease(Ease::OutBack).RealTime().Id(HashCode());
namespace engine::tween {

Tween Move(Ref<Transform> target, Vec3 end, float seconds);
Tween MoveY(Ref<Transform> target, float end, float seconds);

Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds);
Tween LocalMoveX(Ref<Transform> target, float end, float seconds);
Tween LocalMoveY(Ref<Transform> target, float end, float seconds);

Tween AnchoredMoveX(Ref<RectTransform> target, float end, float seconds);
Tween AnchoredMoveY(Ref<RectTransform> target, float end, float seconds);

/// The local scale.
Tween Scale(Ref<Transform> target, Vec3 end, float seconds);
inline Tween Scale(Ref<Transform> target, float end, float seconds) {
  return Scale(target, Vec3(end), seconds);
}

enum class RotateMode {
  Shortest,    ///< To those angles by the shortest turn. A relative tween turns by the whole amount.
  Beyond360,   ///< Each angle runs to its end value, however many turns that takes.
  AddedLocal,  ///< By those angles about the object's own axes.
  AddedWorld,  ///< By those angles about the world's axes.
};

Tween Rotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Ref<Transform> target, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);

/// To a world rotation by the shortest turn.
Tween Rotate(Ref<Transform> target, Quat end, float seconds);

enum class Turn { Freely, YawOnly };

/// Turns the forward axis towards a point, as seen from where the target is when the tween starts.
Tween LookAt(Ref<Transform> target, Vec3 point, float seconds, Turn turn = Turn::Freely);

/// To a world position in arcs of that height. Its ease is linear.
Tween Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds);

struct ShakeOptions {
  float strength = 1;     ///< How far it strays.
  int vibrato = 10;       ///< Swings per second; there are at least two in all.
  float randomness = 90;  ///< Degrees by which a swing may differ from going straight back.
  bool fadeOut = true;
};

/// Shakes the local position and ends where it began. Its ease is linear.
Tween Shake(Ref<Transform> target, float seconds, ShakeOptions options = {});

enum class PathType { Linear, CatmullRom };

struct PathOptions {
  PathType type = PathType::Linear;
  int resolution = 10;  ///< Pieces in which a curved segment is measured.
  float lookAhead = 0;  ///< When above 0, the target faces the point that fraction of the path ahead.
  Turn turn = Turn::Freely;
};

/// From the target's position through world points, at constant speed but for the ease.
Tween Path(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options = {});

namespace detail {
Tween Property(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
               TweenValue end, float seconds);

/// Advances the tweens of that type by one frame or one physics step.
void Update(UpdateType type);
}  // namespace detail

/// Tweens a float, int, `Vec2`, `Vec3` or `Color` that `get` reads and `set` writes, while `owner` lives.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Property(Owner owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
  return detail::Property(
      owner, [get = std::move(get)] { return TweenValue(get()); },
      [set = std::move(set)](TweenValue value) mutable { set(value.As<T>()); }, end, seconds);
}

/// Hands each value from `start` to `end` to `set`, while `owner` lives. The type is that of `start`.
template <class T, class Set>
Tween Value(Owner owner, T start, std::type_identity_t<T> end, float seconds, Set set) {
  return Property(
      owner, [start] { return start; }, std::move(set), end, seconds);
}

/// Tweens a member of `owner`.
template <class T>
Tween Field(Owner owner, T& field, std::type_identity_t<T> end, float seconds) {
  return Property(
      owner, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

/// As the `Tween` functions of these names, for every tween with that id.
void Kill(TweenId id);
void Pause(TweenId id);
void Play(TweenId id);

/// Leaves no tween with that id: those that the completion callbacks start under it are killed.
void Complete(TweenId id);

/// True while a tween with that id exists, playing or not.
bool Exists(TweenId id);

void KillAll();

/// The number of tweens that exist.
int Count();

}  // namespace engine::tween
