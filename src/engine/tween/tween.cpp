/*
 * Starts tweens that read and write one value, and controls running tweens by id. The movement and
 * scale functions wrap a pair of accessors into a getter and a setter, which go through Property
 * into a PropertyMotion on the shared TweenList. The functions that take an id walk that same list
 * and act on the tweens whose label matches.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_list.h"

namespace engine::tween {
namespace {

using engine::detail::RunningTween;
using engine::detail::TweenList;

// Interpolates any supported value as four doubles, so one class serves numbers, vectors and
// colours. The conversion to and from the real type happens in the getter and setter.
class PropertyMotion final : public engine::detail::Motion {
 public:
  PropertyMotion(std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end)
      : get(std::move(get)), set(std::move(set)), to(end.numbers) {}

  void Begin(bool relative, std::optional<TweenValue> start) override {
    // The getter is called here and only when no start was given, so the tween sets out from the
    // value found when it begins, not when it was created.
    from = (start ? *start : get()).numbers;
    // Until now a relative end is an amount: 5 from a start of 20 becomes 25.
    if (relative) to += from;
  }

  // The mix is not clamped, so progress 1.1 between 0 and 10 writes 11, as overshooting eases
  // need.
  void Apply(double progress) override { set(TweenValue(glm::mix(from, to, progress))); }

 private:
  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
  glm::dvec4 from;
  glm::dvec4 to;
};

// A tween touches its target only while that lives, so the accessors below may hold plain references.

template <auto Get, auto Set, class Target, class Vector>
Tween Whole(Target& target, Vector end, float seconds) {
  // The accessors are template arguments, so the lambdas capture nothing but the reference to the
  // target.
  return Property(
      target, [&target] { return (target.*Get)(); }, [&target](Vector value) { (target.*Set)(value); }, end,
      seconds);
}

/// Leaves the other axes to whatever else moves the target.
template <auto Get, auto Set, int Axis, class Target>
Tween OneAxis(Target& target, float end, float seconds) {
  // The vector is read anew at each step. Keeping the one from the start would undo what a second
  // tween does to another axis in the meantime.
  const auto set = [&target](float value) {
    auto vector = (target.*Get)();
    vector[Axis] = value;
    (target.*Set)(vector);
  };
  return Property(
      target, [&target] { return (target.*Get)()[Axis]; }, set, end, seconds);
}

// Holds a pointer to a function, so the target type has to be spelled out: there is no argument to
// deduce it from.
template <int Axis>
constexpr auto kLocalAxis = OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition, Axis, Transform>;

template <int Axis>
constexpr auto kAnchoredAxis =
    OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Axis, RectTransform>;

// The label is optional, and an empty one equals no id, so tweens without an id are passed over.
template <class Visitor>
void ForEachWith(TweenId id, Visitor visit) {
  TweenList::Get().ForEach([&](RunningTween& tween) {
    if (tween.label == id) visit(tween);
  });
}

}  // namespace

Tween Move(Ref<Transform> target, Vec3 end, float seconds) {
  return Whole<&Transform::Position, &Transform::SetPosition>(*target, end, seconds);
}

Tween MoveY(Ref<Transform> target, float end, float seconds) {
  return OneAxis<&Transform::Position, &Transform::SetPosition, 1>(*target, end, seconds);
}

Tween LocalMove(Ref<Transform> target, Vec3 end, float seconds) {
  return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(*target, end, seconds);
}

Tween LocalMoveX(Ref<Transform> target, float end, float seconds) {
  return kLocalAxis<0>(*target, end, seconds);
}
Tween LocalMoveY(Ref<Transform> target, float end, float seconds) {
  return kLocalAxis<1>(*target, end, seconds);
}

Tween AnchoredMoveX(Ref<RectTransform> target, float end, float seconds) {
  return kAnchoredAxis<0>(*target, end, seconds);
}
Tween AnchoredMoveY(Ref<RectTransform> target, float end, float seconds) {
  return kAnchoredAxis<1>(*target, end, seconds);
}

Tween Scale(Ref<Transform> target, Vec3 end, float seconds) {
  return Whole<&Transform::LocalScale, &Transform::SetLocalScale>(*target, end, seconds);
}

// The meeting point of the typed templates in the header and the accessor tweens above. Types are
// erased by now, so the getter, the setter and the end must agree on what the numbers mean.
Tween detail::Property(Owner owner, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
                       TweenValue end, float seconds) {
  return TweenList::Get().Start(owner, std::make_unique<PropertyMotion>(std::move(get), std::move(set), end),
                                seconds);
}

void detail::Update(UpdateType type) { TweenList::Get().Update(type); }

void Kill(TweenId id) {
  // The targets stay at the values they have reached; Complete is what moves them to the end
  // first.
  ForEachWith(id, [](RunningTween& tween) { tween.Kill(); });
}

void Complete(TweenId id) {
  ForEachWith(id, [](RunningTween& tween) { tween.Complete(); });
  // Tweens that were completed above have ended already, and ending them again does nothing, so
  // this reaches just the ones left or newly started under the id.
  Kill(id);
}

void Pause(TweenId id) {
  // Tweens that are paused already are unaffected, so onPause does not run a second time. The same
  // holds for Play and onPlay.
  ForEachWith(id, [](RunningTween& tween) { tween.SetPaused(true); });
}

void Play(TweenId id) {
  ForEachWith(id, [](RunningTween& tween) { tween.SetPaused(false); });
}

bool Exists(TweenId id) {
  bool found = false;
  // A tween whose owner is gone does not count, even if the list still visits it.
  ForEachWith(id, [&](RunningTween& tween) { found |= tween.owner.Exists(); });
  return found;
}

void KillAll() {
  TweenList::Get().ForEach([](RunningTween& tween) { tween.Kill(); });
}

int Count() {
  int count = 0;
  // Adds 1 for a living owner and 0 otherwise, by the same test as Exists.
  TweenList::Get().ForEach([&](RunningTween& tween) { count += tween.owner.Exists(); });
  return count;
}

}  // namespace engine::tween
