/*
 * Assembles the train's models by summing coloured primitives in a car's own frame. The locomotive
 * body joins frame, boiler, cab and plough, while a wagon is split into a chassis that is the same
 * at every level and a body that depends on the level. Both kinds of car take the same Couplers,
 * so any two of them meet. Nothing is kept between calls.
 */
#include "content/train/train_models.h"

#include <array>

namespace content::train_models {
namespace {

constexpr Color kIron = Color::Hex(0x3A3550);
constexpr Color kSteel = Color::Hex(0xE6ECF5);
constexpr Color kBrass = Color::Hex(0xFFC93A);
constexpr Color kEngineRed = Color::Hex(0xF0443C);
constexpr Color kBoilerBlue = Color::Hex(0x2A62C9);
constexpr Color kCream = Color::Hex(0xFFF3D6);
constexpr Color kGlass = Color::Hex(0x9FE6FF);

// Indexed by level, so a change of kWagonLevels needs a matching change here.
constexpr std::array<Color, kWagonLevels> kLevelColors{
    Color::Hex(0xA661F2), Color::Hex(0x3385FF), Color::Hex(0x1FD6CE), Color::Hex(0xFFD62E),
    Color::Hex(0xFF8A1F), Color::Hex(0xF03838), Color::Hex(0x39305C)};

constexpr float kDeck = 1.15f;  ///< Guns stand at this height.

/// A cylinder that lies along the track.
Model Drum(float radius, float length, Color color) {
  return Cylinder(radius, length, color).Turned(90, 0, 0);
}

/// Long enough to meet the neighbours' couplers.
Model Couplers() { return Box({0.45f, 0.25f, 3.8f}, kIron).At(0, 0.6f, 0); }

// Mirrors front to back, so the part must already stand at its place ahead; one centred on z = 0
// would only be doubled on itself.
Model BothEnds(const Model& part) { return part + part.Scaled({1, 1, -1}); }

Model Boiler() {
  const Model chimney = Lathe({{0.24f, 0}, {0.26f, 0.4f}, {0.52f, 0.8f}}, kIron, 8) +
                        Cylinder(0.54f, 0.2f, kBrass, 8).At(0, 0.9f, 0) +
                        Cylinder(0.36f, 0.04f, kIron, 8).At(0, 1, 0);
  const Model barrel =
      Drum(0.72f, 1.5f, kBoilerBlue).At(0, 0, 0.35f) + Drum(0.75f, 0.4f, kIron).At(0, 0, 1.25f) +
      Drum(0.77f, 0.14f, kBrass).Repeated(2, {0, 0, 0.85f}).At(0, 0, 0.1f) +
      Drum(0.32f, 0.25f, kCream).At(0, 0.1f, 1.5f) + Dome(0.3f, kBrass, 8).At(0, 0.68f, 0.2f);
  // The chimney is modelled with its mouth at y = 1, so taking 1 off kChimneyTop puts the mouth at
  // 2.75 and the foot at 1.75.
  return barrel.At(0, 1.35f, 0) + chimney.At(kChimneyTop - Vec3(0, 1, 0));
}

Model Cab() {
  const Model roof =
      Prism({{-1.08f, 0}, {-1.08f, 0.12f}, {-0.5f, 0.34f}, {0.5f, 0.34f}, {1.08f, 0.12f}, {1.08f, 0}}, 1.45f,
            kEngineRed);
  return BevelledBox({1.9f, 0.85f, 1.2f}, kEngineRed).At(0, 1.25f, 0) +
         Box({1.8f, 0.75f, 1.1f}, kCream).At(0, 2, 0) + Box({1.84f, 0.45f, 0.7f}, kGlass).At(0, 2, 0) +
         Box({0.5f, 0.4f, 1.14f}, kGlass).At(0.48f, 2.05f, 0).Paired() + roof.At(0, 2.35f, 0) +
         Box({0.6f, 0.1f, 0.7f}, kCream).At(0, 2.72f, 0);
}

}  // namespace

Model LocomotiveBody() {
  // The profile's x points ahead after the turn, so the wedge falls from 0.65 high at its back to
  // nothing 0.6 further on.
  const Model plough = Prism({{0, 0}, {0, 0.65f}, {0.6f, 0}}, 1.7f, kEngineRed).Turned(0, -90, 0);
  return Couplers() + Box({1.3f, 0.5f, 2.9f}, kIron).At(0, 0.5f, 0) +
         Box({1.9f, 0.14f, 2}, kEngineRed).At(0, 0.85f, 0.55f) + Boiler() + Cab().At(0, 0, -0.92f) +
         plough.At(0, 0.12f, 1.5f);
}

Model WheelSet(float radius) {
  const Model spoke = Box({radius * 1.6f, 0.06f, radius * 0.26f}, kCream).At(0, 0.11f, 0);
  const Model wheel = Cylinder(radius, 0.22f, kIron) + spoke + spoke.Turned(0, 90, 0);
  // Turning by -90 about z points the spoked face to +x, which is outwards; the pair is its mirror
  // image.
  return wheel.Turned(0, 0, -90).At(0.9f, 0, 0).Paired();
}

Model WagonChassis() {
  // Raised by its own radius of 0.38, so that the wheel just touches the rails at y = 0.
  const Model wheel = Cylinder(0.38f, 0.3f, kIron, 8).Turned(0, 0, 90).At(0.82f, 0.38f, 0.85f);
  return Couplers() + Box({1.3f, 0.3f, 2.6f}, kIron).At(0, 0.45f, 0) + BothEnds(wheel.Paired());
}

Model WagonBody(int level) {
  // A level outside 0 to 6 throws here, as a negative one becomes a huge index.
  const Color color = kLevelColors.at(static_cast<std::size_t>(level));
  const Color trim = level >= 5 ? kBrass : kSteel;
  const auto atCorners = [](const Model& part) { return BothEnds(part.At(0.86f, kDeck, 1.32f).Paired()); };

  // The box ends at 1.14 and the tile lies at 1.16, so the two surfaces don't coincide and
  // flicker.
  Model body = BevelledBox({2, 0.58f, 2.95f}, color, 0.12f).At(0, kDeck - 0.3f, 0) +
               Tile({1.45f, 2.3f}, Mix(color, engine::kWhite, 0.22f)).At(0, kDeck + 0.01f, 0);
  if (level >= 1) body += BothEnds(Box({1.8f, 0.22f, 0.24f}, trim).At(0, kDeck + 0.05f, 1.32f));
  if (level >= 2) body += Box({2.08f, 0.18f, 2.6f}, trim).At(0, 0.86f, 0);
  // The tests are not exclusive: level 3 has the end bars and the belt too. From level 5 all that
  // trim turns from steel to brass.
  if (level >= 3) body += atCorners(Box({0.42f, 0.6f, 0.42f}, trim));
  if (level >= 4) {
    const Model plate = Box({0.16f, 0.7f, 0.6f}, level == 6 ? kBrass : color).Turned(0, 0, 22);
    // Plates at z = -0.72, 0 and 0.72, each 0.6 long, leave gaps of 0.12.
    body += plate.Repeated(3, {0, 0, 0.72f}).At(1.12f, 0.72f, -0.72f).Paired();
  }
  // Stands on the corner post of level 3, whose top is 0.3 above the deck.
  if (level >= 5) body += atCorners(Pyramid({0.46f, 0.55f, 0.46f}, kBrass).At(0, 0.57f, 0));
  if (level >= 6) body += Box({0.18f, 0.16f, 2.3f}, kGlass).At(0.86f, kDeck + 0.05f, 0).Paired();
  return body;
}

}  // namespace content::train_models
