/*
 * Paints shapes on a 100 by 100 canvas and compares the sum of their pixels' alpha with the area
 * known from geometry, at a coarse and a fine resolution.
 */
#include "content/kit/painter.h"

#include <numbers>

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Painter, ShapesCoverTheirTrueAreaAtAnyResolution) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const Shape square = Shape::Box({20, 20, 60, 60});
  // The ring spans radii 30 to 40, so pi * (1600 - 900). The pie's 120 degrees are a third of the
  // circle. The moved square overlaps 30 by 30 of the first, leaving 3600 - 900 = 2700.
  const std::pair<Shape, float> cases[] = {
      {Shape::Circle({50, 50}, 40), kPi * 1600},
      {Shape::Ring({50, 50}, 40, 10), kPi * 700},
      {Shape::Pie({50, 50}, 40, 20, 140), kPi * 1600 / 3},
      {Shape::Capsule({30, 50}, {70, 50}, 20), 1600 + kPi * 400},
      {Shape::Polygon({{10, 10}, {50, 30}, {90, 10}, {50, 90}}), 2400},
      {square.Turned(30, {50, 50}), 3600},
      {square - square.Moved({30, 30}), 2700},
  };
  for (const auto& [shape, area] : cases) {
    const auto sprite =
        PaintedSprite("Shape", {100, 100}, [&](Painter& painter) { painter.Fill(shape, engine::kWhite); });
    for (const int side : {50, 200}) {
      float covered = 0;
      for (const engine::Pixel& pixel : sprite.Paint({side, side}).pixels) covered += pixel.a / 255.f;
      // Pixels become canvas units: at side 50 one pixel stands for 4 of them.
      EXPECT_NEAR(covered * 10000 / (side * side), area, area / 100);
    }
  }
}

}  // namespace
}  // namespace content
