#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/ref.h"

// What the hand, the highlight and the hint have in common.

/// The wagons that the first step gives away.
inline constexpr int kTutorialWagons = 2;

/// Calls `close` whenever what shows a step has to go: at the end of any step, of the tutorial and of a run.
void OnTutorialClosed(engine::Owner owner, const std::function<void()>& close);

/// The first entry for that step, or null.
template <class Info, class Step>
const Info* FindTutorialInfo(const std::vector<Info>& infos, Step step) {
  const auto found = std::ranges::find(infos, step, &Info::tutorialStep);
  return found == infos.end() ? nullptr : &*found;
}
