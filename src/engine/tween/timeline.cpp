#include "engine/tween/timeline.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/tween/running_tween.h"

namespace engine::detail {

void Timeline::Insert(double time, std::shared_ptr<RunningTween> tween) {
  if (tween->passes == kEndless) throw std::invalid_argument("A sequence cannot hold an endless tween");
  tween->inSequence = true;
  const double start = time + std::exchange(tween->delay, 0);
  length = std::max(length, start + tween->TotalDuration());
  members.insert(std::ranges::upper_bound(members, start, {}, &Member::start), {start, std::move(tween)});
}

void Timeline::Seek(double time, bool notifyMembers) {
  const auto follow = [&](const Member& member) { member.tween->Follow(time - member.start, notifyMembers); };

  // Where members share a target, the one nearest to the new time must write last.
  if (time >= std::exchange(position, time)) {
    std::ranges::for_each(members, follow);
  } else {
    std::ranges::for_each(members | std::views::reverse, follow);
  }
}

void Timeline::EndPass(bool atEnd, bool wrap, bool notifyMembers) {
  // Before 0, so that members of no length at the very start play again.
  constexpr double kBeforeStart = -1;
  Seek(atEnd ? length : kBeforeStart, notifyMembers);
  if (wrap) Seek(atEnd ? kBeforeStart : length, false);
}

void Timeline::SetPaused(bool paused) {
  for (const Member& member : members) member.tween->SetPaused(paused);
}

void Timeline::KillMembers() {
  for (const Member& member : members) member.tween->Kill();
}

}  // namespace engine::detail
