#pragma once

#include <memory>
#include <vector>

#include "engine/core/global.h"
#include "engine/tween/running_tween.h"

namespace engine::detail {

/// Owns and advances the tweens, oldest first.
class TweenList {
 public:
  static TweenList& Get() { return Global<TweenList>(); }

  Tween Start(Owner owner, std::unique_ptr<Motion> motion, double seconds);

  /// A share in a tween's ownership, for the sequence that takes it over.
  std::shared_ptr<RunningTween> Share(const RunningTween& tween) const;

  void Update(UpdateType type);

  /// Visits the independent tweens that exist now; those that `visit` starts are left out.
  template <class Visitor>
  void ForEach(Visitor visit) {
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      if (tweens[i]->IsIndependent()) visit(*tweens[i]);
    }
  }

 private:
  std::vector<std::shared_ptr<RunningTween>> tweens;
};

/// Starts a tween that ends with `target`, whose motion is `M(target, args...)`.
template <class M, class Target, class... Args>
Tween StartTween(Target& target, float seconds, Args... args) {
  return TweenList::Get().Start(target, std::make_unique<M>(target, std::move(args)...), seconds);
}

}  // namespace engine::detail
