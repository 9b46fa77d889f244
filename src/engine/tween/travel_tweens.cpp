/*
 * Moves transforms along arcs, in shakes and along paths. The three motions take their settings
 * when constructed and read the target's place in Begin, because a tween may begin later than it
 * is created. Apply then computes the position from the stored start and the progress. A path also
 * builds its Route in Begin, since the starting place can become its first point.
 */
#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/route.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_list.h"

namespace engine::tween {
namespace {

using engine::detail::Motion;
using engine::detail::Route;

class JumpMotion final : public Motion {
 public:
  JumpMotion(Transform& target, Vec3 end, float height, int jumps)
      : target(target), to(end), height(height), jumps(std::max(1, jumps)) {}

  void Begin(bool relative, std::optional<TweenValue> start) override {
    from = start ? start->As<Vec3>() : target.Position();
    // Until this line a relative end is only an offset.
    if (relative) to += from;
  }

  void Apply(double progress) override {
    // Each jump gets its own run from 0 to 1. With two jumps, progress 0.25 gives arc 0.5, where 4
    // * arc * (1 - arc) is 1 and the full height is reached. At progress 1 the fraction is 0, so
    // the target lands on the end.
    const auto arc = static_cast<float>(glm::fract(progress * jumps));
    target.SetPosition(glm::mix(from, to, static_cast<float>(progress)) +
                       kUp * (4 * height * arc * (1 - arc)));
  }

 private:
  Transform& target;
  Vec3 from;
  Vec3 to;
  float height;
  int jumps;
};

// Swings between turning points that are drawn at random in the constructor. Apply draws nothing,
// so later passes repeat the same shake and seeking back shows the same positions.
class ShakeMotion final : public Motion {
 public:
  ShakeMotion(Transform& target, float seconds, ShakeOptions options) : target(target), offsets(1) {
    RandomGenerator& dice = Global<Dice>();
    const auto stray = [&] { return dice.Range(-options.randomness, options.randomness); };
    // Two swings are the least that leave room for a turning point between the two zero offsets.
    // Ten per second over half a second make 5 swings, with 4 random points between the zeros.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(options.vibrato) * seconds));
    float heading = dice.Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
      // With 5 swings the strengths are 1, 0.8, 0.6 and 0.4 of the full one.
      const float fade = options.fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1;
      offsets.push_back(Euler({0, stray(), heading}) * kRight * (options.strength * fade));
      heading += 180 + stray();
    }
    offsets.emplace_back();
  }

  void Begin(bool, std::optional<TweenValue> start) override {
    rest = start ? start->As<Vec3>() : target.LocalPosition();
  }

  void Apply(double progress) override {
    const double along = std::clamp(progress, 0.0, 1.0) * static_cast<double>(offsets.size() - 1);
    // At progress 1 the position falls on the last offset, which has no successor; the cap makes
    // it the end of the last swing instead.
    const std::size_t swing = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
    // Easing within a swing slows the target towards each turning point.
    const float within = Eased(Ease::OutQuad, static_cast<float>(along - static_cast<double>(swing)));
    target.SetLocalPosition(rest + glm::mix(offsets[swing], offsets[swing + 1], within));
  }

 private:
  struct Dice : RandomGenerator {};

  Transform& target;
  std::vector<Vec3> offsets;  ///< The turning points; the first and the last are zero.
  Vec3 rest;
};

class PathMotion final : public Motion {
 public:
  PathMotion(Transform& target, std::vector<Vec3> points, PathOptions options)
      : target(target), points(std::move(points)), options(options) {}

  void Begin(bool relative, std::optional<TweenValue> start) override {
    const Vec3 from = start ? start->As<Vec3>() : target.Position();
    if (relative) {
      // The offsets are applied before the start is inserted, which is already a world position.
      for (Vec3& point : points) point += from;
    }
    // A target that was put on the first point reads back a little off it under a moved parent.
    constexpr float kSamePlace = 1e-3f;
    // Inserting such a slightly different start would also keep a loop from counting as closed,
    // because IsClosed compares the first and last points exactly.
    if (points.empty() || glm::distance(from, points.front()) > kSamePlace)
      points.insert(points.begin(), from);
    route.emplace(std::move(points), options.type, options.resolution);
  }

  void Apply(double progress) override {
    target.SetPosition(route->At(progress));
    if (options.lookAhead <= 0) return;
    // HeadingAt adds to the fraction and tests the sum, so an overshooting ease has to be clamped
    // first.
    Vec3 heading = HeadingAt(std::clamp(progress, 0.0, 1.0));
    if (options.turn == Turn::YawOnly) heading.y = 0;
    if (Normalized(heading) != Vec3()) target.SetRotation(LookRotation(heading));
  }

  std::vector<Vec3> PathPoints(int subdivisions) const override {
    // Before Begin these are the points as given, without the start and, for a relative tween,
    // still as offsets.
    return route ? route->Outline(subdivisions) : points;
  }

 private:
  Vec3 HeadingAt(double fraction) const {
    const double ahead = fraction + options.lookAhead;
    if (ahead <= 1) return route->At(ahead) - route->At(fraction);
    // A closed path looks on across its seam: 0.95 with a lookAhead of 0.1 aims at 0.05.
    if (route->IsClosed()) return route->At(ahead - 1) - route->At(fraction);
    // Near an open end the last stretch of that length sets the heading. Aiming at the end itself
    // would leave no direction on arrival.
    return route->At(1) - route->At(1 - options.lookAhead);
  }

  Transform& target;
  std::vector<Vec3> points;
  PathOptions options;
  std::optional<Route> route;
};

}  // namespace

using engine::detail::StartTween;

Tween Jump(Ref<Transform> target, Vec3 end, float height, int jumps, float seconds) {
  // The default ease, OutQuad, would make the first jumps quicker than the last.
  return StartTween<JumpMotion>(*target, seconds, end, height, jumps).Ease(Ease::Linear);
}

Tween Shake(Ref<Transform> target, float seconds, ShakeOptions options) {
  // The seconds are passed twice, once as the tween's duration and once for the motion to count
  // its swings.
  return StartTween<ShakeMotion>(*target, seconds, seconds, options).Ease(Ease::Linear);
}

Tween Path(Ref<Transform> target, std::vector<Vec3> points, float seconds, PathOptions options) {
  return StartTween<PathMotion>(*target, seconds, std::move(points), options);
}

}  // namespace engine::tween
