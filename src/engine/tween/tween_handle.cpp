/*
 * Forwards calls on a tween handle to the running tween behind it, and does nothing once that has
 * ended. The settings except `From` are plain field writes through `With`, which hands back a
 * handle so that they chain. `Pause`, `Play`, `GoTo`, `Complete` and `Kill` also need an
 * independent tween, so one inside a sequence ignores them. A sequence is a tween over a timeline:
 * `Append`, `Join` and `AppendInterval` all end in `Insert`, which also updates the sequence's
 * duration.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/tween/timeline.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_list.h"

namespace engine {
namespace {

using detail::RunningTween;

// The member pointer picks the setting. An empty reference is passed on as an empty handle, so a
// chain on an ended tween runs through without effect.
template <class Field, class Value>
Tween With(Ref<RunningTween> running, Field RunningTween::*field, Value value) {
  if (running) (*running).*field = std::move(value);
  return Tween(running);
}

bool IsControllable(Ref<RunningTween> running) { return running && running->IsIndependent(); }

// The setter drops its value, so this tween does nothing but take up time.
Tween Idle(Owner owner, float seconds) {
  return tween::Value(owner, 0, 0, seconds, [](int) {});
}

}  // namespace

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
  // Called for the write alone: the handle it returns is to the same tween as the one returned
  // below.
  With(running, &RunningTween::overshoot, overshoot);
  return With(running, &RunningTween::ease, ease);
}

Tween Tween::Loops(int passes, Loop loop) const {
  // Any negative count means endless and zero is raised to one: -5 gives `kEndless`, 0 gives 1 and
  // 3 stays 3.
  With(running, &RunningTween::passes, passes < 0 ? kEndless : std::max(passes, 1));
  return With(running, &RunningTween::loop, loop);
}

Tween Tween::From() const {
  if (running) running->BeginFrom(std::nullopt);
  return *this;
}

Tween Tween::From(TweenValue start) const {
  if (running) running->BeginFrom(start);
  return *this;
}

Tween Tween::Delay(float seconds) const { return With(running, &RunningTween::delay, seconds); }
Tween Tween::Id(TweenId id) const { return With(running, &RunningTween::label, id); }
Tween Tween::Relative() const { return With(running, &RunningTween::relative, true); }
Tween Tween::RealTime(bool realTime) const { return With(running, &RunningTween::realTime, realTime); }
Tween Tween::Update(UpdateType type) const { return With(running, &RunningTween::updateType, type); }

Tween Tween::OnStart(Action<> callback) const {
  return With(running, &RunningTween::onStart, std::move(callback));
}

Tween Tween::OnPlay(Action<> callback) const {
  return With(running, &RunningTween::onPlay, std::move(callback));
}

Tween Tween::OnPause(Action<> callback) const {
  return With(running, &RunningTween::onPause, std::move(callback));
}

Tween Tween::OnUpdate(Action<> callback) const {
  return With(running, &RunningTween::onUpdate, std::move(callback));
}

Tween Tween::OnKill(Action<> callback) const {
  return With(running, &RunningTween::onKill, std::move(callback));
}

Tween Tween::OnStepComplete(Action<> callback) const {
  return With(running, &RunningTween::onStepComplete, std::move(callback));
}

Tween Tween::OnComplete(Action<> callback) const {
  return With(running, &RunningTween::onComplete, std::move(callback));
}

void Tween::Pause() const {
  if (IsControllable(running)) running->SetPaused(true);
}

void Tween::Play() const {
  if (IsControllable(running)) running->SetPaused(false);
}

void Tween::PlayForwards() const { With(running, &RunningTween::backwards, false).Play(); }
void Tween::PlayBackwards() const { With(running, &RunningTween::backwards, true).Play(); }

void Tween::GoTo(double seconds) const {
  if (IsControllable(running)) running->GoTo(seconds);
}

void Tween::SetTimeScale(float scale) const { With(running, &RunningTween::timeScale, scale); }

void Tween::Complete() const {
  if (IsControllable(running)) running->Complete();
}

void Tween::Kill() const {
  if (IsControllable(running)) running->Kill();
}

bool Tween::IsPlaying() const { return running && !running->IsPaused(); }
double Tween::Duration() const { return running ? running->duration : 0; }
double Tween::Position() const { return running ? running->Position() : 0; }
long Tween::CompletedPasses() const { return running ? running->CompletedPasses() : 0; }

std::vector<Vec3> Tween::PathPoints(int subdivisions) const {
  // A tween reads its start value only when it begins, so it is made to begin before the motion is
  // asked for points. The reference is tested again afterwards, in case the tween ended meanwhile.
  if (running) running->Begin();
  return running ? running->motion->PathPoints(subdivisions) : std::vector<Vec3>();
}

Sequence::Sequence(Owner owner)
    : Tween(detail::TweenList::Get().Start(owner, std::make_unique<detail::Timeline>(), 0)) {
  // The default `OutQuad` would bend the time line itself: halfway through, it is already at 0.75,
  // so a sequence of 4 seconds would show its third second after two.
  Ease(engine::Ease::Linear);
}

Sequence Sequence::Insert(double seconds, Tween tween) const {
  if (!running || !tween) return *this;
  // The timeline gets a share in the ownership, because the list drops tweens that are no longer
  // independent. `Share` throws for a tween that is in a sequence already.
  running->timeline->Insert(seconds, detail::TweenList::Get().Share(*tween.running));
  running->duration = running->timeline->length;
  return *this;
}

Sequence Sequence::Append(Tween tween) const {
  // The present end becomes the start of the new tween and of later joins. After appending 2 and
  // then 3 seconds, a `Join` starts at 2 and the next `Append` at 5.
  if (running) running->timeline->lastAppendedAt = running->timeline->length;
  return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
  return running ? Insert(running->timeline->lastAppendedAt, tween) : *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The interval counts as the last thing appended, so a `Join` after it starts with the interval
  // and not at its end.
  return running ? Append(Idle(running->owner, seconds)) : *this;
}

}  // namespace engine
