/*
 * Measures the volume of each kind of model from its triangles, which comes out right if the
 * surface is closed and its triangles face outwards.
 */
#include "content/kit/model.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(ModelTest, ShapesAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  const Paint paint = Tinted();
  // The volumes follow from geometry: the pyramid has 2 * 3 * 2 / 3 = 4, and the rod, from {1, 1,
  // 1} to {1, 4, 5}, is 5 long with radius 1, so 5 * pi = 15.7.
  const std::pair<Model, float> shapes[] = {
      {Box({1, 2, 3}, paint), 6},
      {BevelledBox({1, 2, 3}, paint, 0.05f), 5.97f},
      {Cylinder(1, 2, paint, 64), 6.28f},
      {Sphere(1, paint, 64), 4.19f},
      {Pyramid({2, 3, 2}, paint), 4},
      {Gable({2, 1, 3}, paint), 3},
      {Prism({{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 2, paint), 4},
      {Rod({1, 1, 1}, {1, 4, 5}, 1, paint, 64), 15.7f},
  };
  for (const auto& [shape, expectedVolume] : shapes) {
    const engine::MeshPtr mesh = shape.At(5, 1, 2).Paired().ToMesh();
    float volume = 0;
    for (std::size_t i = 0; i < mesh->Indices().size(); i += 3) {
      const auto corner = [&](int k) { return mesh->Vertices()[mesh->Indices()[i + k]]; };
      const Vec3 area =
          glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      EXPECT_GT(glm::dot(area, corner(0).normal), 0);
      // Signed volume of the tetrahedron between the triangle and the origin. The paired mesh
      // holds the shape twice, hence the halving below.
      volume += glm::dot(corner(0).position, area) / 6;
    }
    EXPECT_NEAR(volume / 2, expectedVolume, 0.04f);
  }
}

}  // namespace
}  // namespace content
