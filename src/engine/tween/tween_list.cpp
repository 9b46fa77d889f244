/*
 * Holds the running tweens and moves them on, once per frame and once per physics step. A tween on
 * physics time advances in the steps, while frames merely preview it in between. Tweens that stop
 * being independent are dropped at the end of an update.
 */
#include "engine/tween/tween_list.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine::detail {
namespace {

void AdvanceByFrame(RunningTween& tween) {
  // There are no steps during a pause, so every real-time tween goes by frames.
  if (tween.realTime) {
    tween.Advance(time::RealFrameDelta());
  } else if (tween.updateType == UpdateType::Frame) {
    tween.Advance(time::FrameDelta());
  } else if (time::FrameDelta() > 0) {
    // With a step fraction of 0.5 the tween is shown half a step on, without its clock moving.
    tween.Preview(time::StepFraction() * time::kPhysicsStep);
  }
}

}  // namespace

Tween TweenList::Start(Owner owner, std::unique_ptr<Motion> motion, double seconds) {
  return Tween(*tweens.emplace_back(std::make_shared<RunningTween>(owner, std::move(motion), seconds)));
}

std::shared_ptr<RunningTween> TweenList::Share(const RunningTween& tween) const {
  if (!tween.IsIndependent()) throw std::invalid_argument("The tween belongs to a sequence already");
  // Searching from the back finds a tween that was just made at once.
  return *std::find_if(tweens.rbegin(), tweens.rend(), [&](const auto& own) { return own.get() == &tween; });
}

void TweenList::Update(UpdateType type) {
  ForEach([type](RunningTween& tween) {
    if (!tween.owner.MayRun()) {
      // An owner that exists but may not run merely holds its tweens still.
      if (!tween.owner.Exists()) tween.Kill();
    } else if (type == UpdateType::Frame) {
      AdvanceByFrame(tween);
    } else if (tween.updateType == UpdateType::Step && !tween.realTime) {
      tween.Advance(time::kPhysicsStep);
    }
  });
  // Erased only after the visit, which goes by index and would skip tweens if the list shrank
  // under it.
  std::erase_if(tweens, [](const auto& tween) { return !tween->IsIndependent(); });
}

}  // namespace engine::detail
