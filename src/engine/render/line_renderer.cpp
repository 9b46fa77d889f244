/*
 * Builds camera-facing ribbons from a row of knots that subclasses supply. `Submit` turns each
 * knot into a rung across the ribbon and joins neighbouring rungs by quads. `LineRenderer` takes
 * its knots from a list of points, `TrailRenderer` from marks that it drops in `OnLateFrame` and
 * lets age.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/effect_atlas.h"
#include "engine/scene/transform.h"

namespace engine {

Bounds RibbonRenderer::Bounds() const {
  auto bounds = engine::Bounds::Around(KnotCount() > 0 ? KnotAt(0).position : Transform().Position());
  for (std::size_t i = 0; i < KnotCount(); ++i) {
    // The ribbon turns with the camera, so the box allows for the greater width along all three
    // axes.
    bounds.Enclose(engine::Bounds::Around(KnotAt(i).position, Vec3(std::max(startWidth, endWidth))));
  }
  return bounds;
}

void RibbonRenderer::Submit(render::DrawList& list) const {
  const std::size_t count = KnotCount();
  if (count < 2) return;
  const render::Surface surface = CurrentSurface();
  // A cut through the square gives a solid middle and soft sides.
  const Rect cell = render::AtlasCell(ParticleLook::Square);

  std::array<render::EffectVertex, 2> previous;
  for (std::size_t i = 0; i < count; ++i) {
    const auto [position, along] = KnotAt(i);
    // Runs from the knot before to the knot after, so bends are shared evenly. At the ends the
    // knot itself stands in for the missing neighbour.
    const Vec3 heading = KnotAt(std::min(i + 1, count - 1)).position - KnotAt(i > 0 ? i - 1 : 0).position;
    const Vec3 side = Normalized(glm::cross(heading, list.view.TowardsEye(position))) *
                      glm::mix(startWidth, endWidth, along) / 2.f;
    const Rgba color = render::EffectColor(Mix(startColor, endColor, along), surface, glow);
    const std::array<render::EffectVertex, 2> rung{{{position - side, cell.PointAt({0.5f, 0}), color},
                                                    {position + side, cell.PointAt({0.5f, 1}), color}}};
    // The new rung goes in reversed, to keep the corners in order around the quad. Sharing rungs
    // leaves no gaps at bends.
    if (i > 0) list.AddQuad({previous[0], previous[1], rung[1], rung[0]});
    previous = rung;
  }
}

RibbonRenderer::Knot LineRenderer::KnotAt(std::size_t index) const {
  // The divisor is at least 1, so a single point gets 0. Of five points, the one at index 2 gets 2
  // / 4 = 0.5.
  return {worldSpace ? points[index] : Transform().ToWorldPoint(points[index]),
          static_cast<float>(index) / static_cast<float>(std::max<std::size_t>(points.size(), 2) - 1)};
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void TrailRenderer::OnLateFrame() {
  const double now = time::Now();
  const Vec3 position = Transform().Position();
  // An object at rest adds no marks, while its old ones keep running out.
  if (marks.empty() || glm::distance(position, marks.front().position) >= minDistance) {
    marks.insert(marks.begin(), {position, now});
  }
  // One mark that has run out is kept, for the tail to slide away from.
  while (marks.size() > 1 && now - marks[marks.size() - 2].time >= lifetime) marks.pop_back();
}

RibbonRenderer::Knot TrailRenderer::KnotAt(std::size_t index) const {
  // Knot 0 is the object's present place, so the ribbon reaches it between marks too.
  const auto markAt = [this](std::size_t i) {
    return i == 0 ? Mark{Transform().Position(), time::Now()} : marks[i - 1];
  };
  const Mark mark = markAt(index);
  const auto age = static_cast<float>(time::Now() - mark.time);
  // The test for a positive age avoids 0 / 0 when `lifetime` is 0.
  if (age <= lifetime) return {mark.position, age > 0 ? age / lifetime : 0};

  // Needs an index of at least 1. With a lifetime of 0.2, a mark aged 0.25 and a newer one aged
  // 0.15, the tail lies 0.05 / 0.1 = half of the way to the newer.
  const Mark newer = markAt(index - 1);
  const auto span = static_cast<float>(newer.time - mark.time);
  return {glm::mix(mark.position, newer.position, span > 0 ? std::min(1.f, (age - lifetime) / span) : 1), 1};
}

}  // namespace engine
