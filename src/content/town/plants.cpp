/*
 * Models the plants, rocks and lamps of the scenery from a few faceted solids that all start at
 * height 0. PlantModel picks the parts and stacks them with small overlaps, because the turned
 * solids have no lids and their open ends must be hidden inside the next part.
 */
#include "content/town/plants.h"

namespace content::town {
namespace {

constexpr Color kBark = Color::Hex(0x8A5A38);
constexpr Color kSnow = Color::Hex(0xFFFFFF);
constexpr Color kPost = Color::Hex(0x46506A);
constexpr Color kGlow = Color::Hex(0xFFF08A);

Model Trunk(float radius, float height, Color color) {
  return Lathe({{radius, 0}, {radius * 0.7f, height}}, color, 4);
}

/// A cone without an underside, from one height to another.
Model Tier(float radius, float from, float to, Color color) {
  return Lathe({{radius, from}, {0, to}}, color, 6).Faceted();
}

Model Lump(float radius, float height, Color color, int sides) {
  // Widest at 36% of its height and closed to a point on top, but open below.
  return Lathe({{radius * 0.55f, 0}, {radius, height * 0.36f}, {radius * 0.72f, height * 0.8f}, {0, height}},
               color, sides)
      .Faceted();
}

Model Palm(Color foliage) {
  Model frond;
  // The frond rises to 0.35 over its first 0.9 and then droops to -0.35 at its tip, 2 from the
  // trunk.
  frond.AddFace({{0, 0, 0}, {-0.45f, 0.35f, 0.9f}, {0.45f, 0.35f, 0.9f}}, foliage);
  frond.AddFace({{-0.45f, 0.35f, 0.9f}, {0, -0.35f, 2}, {0.45f, 0.35f, 0.9f}}, foliage.Shaded(1.1f));
  return (Trunk(0.3f, 3.2f, kBark.Shaded(1.25f)) + frond.Around(6).At(0, 3.15f, 0)).Turned(9, 0, 0);
}

Model Cactus(Color foliage) {
  const auto stem = [&](float radius, float height) {
    // The shoulder is one radius below the tip, so `height` must be greater than `radius`.
    return Lathe({{radius, 0}, {radius, height - radius}, {0, height}}, foliage, 5);
  };
  // The crossbar spans heights 0.92 to 1.28, and both arms start at 0.95, inside it.
  return stem(0.42f, 2.8f) + Box({1.6f, 0.36f, 0.36f}, foliage).At(0, 1.1f, 0) +
         stem(0.27f, 1.3f).At(0.8f, 0.95f, 0) + stem(0.27f, 0.95f).At(-0.8f, 0.95f, 0);
}

}  // namespace

Model PlantModel(Plant plant, Color foliage, Color rock) {
  switch (plant) {
    case Plant::Tree:
      return Trunk(0.32f, 1.2f, kBark) + Lump(1.35f, 2.3f, foliage, 6).At(0, 1, 0);
    case Plant::Pine:
    case Plant::SnowyPine:
      // Each tier begins below the point of the one beneath. The two pines differ only in the
      // colour of the top tier.
      return Trunk(0.3f, 0.8f, kBark) + Tier(1.35f, 0.6f, 2.5f, foliage.Shaded(0.85f)) +
             Tier(1.05f, 1.6f, 3.3f, foliage) +
             Tier(0.7f, 2.6f, 3.9f, plant == Plant::Pine ? foliage.Shaded(1.12f) : kSnow);
    case Plant::Palm:
      return Palm(foliage);
    case Plant::Cactus:
      return Cactus(foliage);
    case Plant::Bush:
      return Lump(0.8f, 1, foliage, 5);
    case Plant::Rock:
      // Sunk by 0.25 after the tilt, which would otherwise lift part of the open underside off the
      // ground.
      return Lump(0.9f, 1.1f, rock, 5).Scaled({1.25f, 1, 0.9f}).Turned(10, 0, 8).At(0, -0.25f, 0);
    case Plant::Crystal: {
      const Model shard = Lathe({{0.25f, 0}, {0.48f, 1.6f}, {0, 2.4f}}, foliage, 4).Faceted();
      // Only the small shard is paired, so a leaning one stands on either side of the upright one.
      return shard + shard.Scaled(0.62f).Turned(0, 0, 32).Paired();
    }
    case Plant::Lamp:
      // The glow starts at 2.1, inside the post that ends at 2.2, and the shade at 2.6, just under
      // the glow's tip at 2.7.
      return Trunk(0.16f, 2.2f, kPost) + Lump(0.36f, 0.6f, kGlow, 4).At(0, 2.1f, 0) +
             Tier(0.45f, 2.6f, 2.95f, kPost);
  }
  return {};
}

}  // namespace content::town
