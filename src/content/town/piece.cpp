/*
 * Models every piece shape once, in a unit cube with the outside at -z. Build picks the model,
 * mostly a cube, wedge or turned solid with thin decals laid in front of its outer face, and
 * PieceMesh hands it out as a shared mesh under the shape's name. FillsItsCube is a separate list
 * that has to be kept in step with Build.
 */
#include "content/town/piece.h"

#include "content/kit/model.h"

namespace content::town {
namespace {

constexpr Color kFrame = Color::Hex(0xFFFDF5);
constexpr Color kGlass = Color::Hex(0x3C8FE0);
constexpr Color kGleam = Color::Hex(0x9BE0FF);
constexpr Color kWood = Color::Hex(0x7A4526);
constexpr Color kDark = Color::Hex(0x33293F);
constexpr Color kGold = Color::Hex(0xFFCB2E);
constexpr Color kLight = Color::Hex(0xFFF48A);

Model Cube() { return Box(Vec3(1), Tinted()); }

/// A flat shape on the outside, whose corners run clockwise. Higher layers cover lower ones.
Model Decal(const std::vector<Vec2>& outline, Paint paint, int layer) {
  std::vector<Vec3> corners;
  // Layer 1 lies at -0.515 and layer 3 at -0.545. Layer 6, at 0.09 in front, is the last within
  // the tenth of a block that FillsItsCube allows.
  for (const Vec2& point : outline) corners.emplace_back(point, -0.5f - 0.015f * static_cast<float>(layer));
  Model model;
  model.AddFace(corners, paint);
  return model;
}

// `low` must be below `high` in both coordinates; swapping only one of them reverses the corners,
// and the face looks inwards.
Model Patch(Vec2 low, Vec2 high, Paint paint, int layer) {
  return Decal({low, {low.x, high.y}, high, {high.x, low.y}}, paint, layer);
}

Model Pane() {
  return Patch({-0.36f, -0.32f}, {0.36f, 0.38f}, kFrame, 1) +
         Patch({-0.26f, -0.22f}, {0.26f, 0.29f}, kGlass, 2) +
         Decal({{-0.26f, -0.05f}, {-0.26f, 0.29f}, {0.1f, 0.29f}}, kGleam, 3);
}

Model Doorway() {
  const auto leaf = [](float half, float top, Color color, int layer) {
    // The upper corners are cut off from here to `top`. The leaf is laid twice, the frame 0.1
    // larger at the sides and the top, but both start at the ground, so there is no frame along
    // the threshold.
    const float shoulder = top - 0.2f;
    return Decal({{-half, -0.5f},
                  {-half, shoulder},
                  {-half / 2, top},
                  {half / 2, top},
                  {half, shoulder},
                  {half, -0.5f}},
                 color, layer);
  };
  return leaf(0.42f, 0.48f, kFrame, 1) + leaf(0.32f, 0.38f, kWood, 2) +
         Patch({0.12f, -0.14f}, {0.23f, -0.03f}, kGold, 3);
}

Model BarnDoor() {
  // Turned by 45 degrees, its ends reach 0.42 from the middle, just onto the frame and short of
  // the cube's edge at 0.5. The two braces share a plane and a colour, so their crossing does not
  // show.
  const Model brace = Patch({-0.55f, -0.05f}, {0.55f, 0.05f}, kFrame, 3);
  return Cube() + Patch(Vec2(-0.5f), Vec2(0.5f), kFrame, 1) +
         Patch(Vec2(-0.4f), Vec2(0.4f), Tinted(0.7f), 2) + brace.Turned(0, 0, 45) + brace.Turned(0, 0, -45);
}

Model ClockFace() {
  const auto disc = [](float radius, Color color, int layer) {
    std::vector<Vec2> outline;
    // Counts down so that the 12 corners run clockwise, as Decal needs.
    for (float angle = 360; angle > 0; angle -= 30) {
      outline.push_back(radius * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle))));
    }
    return Decal(outline, color, layer);
  };
  return disc(0.45f, kGold, 1) + disc(0.37f, kFrame, 2) + Patch({-0.03f, -0.03f}, {0.03f, 0.31f}, kDark, 3) +
         Patch({0, -0.03f}, {0.22f, 0.03f}, kDark, 3);
}

/// A lintel with its two haunches, open along z.
Model Arch() {
  // Fills the cube from the ground up to 0.15, where the lintel's underside is. The opening is as
  // wide as the cube at the ground and 0.2 wide at the top.
  const Model haunch =
      Prism({{0.5f, -0.5f}, {0.5f, 0.15f}, {0.1f, 0.15f}, {0.36f, -0.08f}}, 1, Tinted(0.94f));
  return Box({1, 0.35f, 1}, Tinted()).At(0, 0.325f, 0) + haunch.Paired();
}

/// Rises towards +z.
Model Slope(Paint paint) {
  // The triangle is drawn rising towards +x; the turn takes +x to +z.
  return Prism({{-0.5f, -0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, 1, paint).Turned(0, -90, 0);
}

/// A solid over a level outline, whose corners run clockwise from above, up to one point.
Model Peak(const std::vector<Vec2>& outline, Vec3 apex) {
  std::vector<Vec3> base;
  for (const Vec2& point : outline) base.emplace_back(point.x, -0.5f, point.y);
  Model model;
  for (std::size_t i = 0; i < base.size(); ++i)
    model.AddFace({base[i], base[(i + 1) % base.size()], apex}, Tinted());
  // Taken backwards, because the outline that is clockwise from above has to be clockwise from
  // below for the underside.
  model.AddFace({base.rbegin(), base.rend()}, Tinted());
  return model;
}

// The turn stands the gable's ridge upright at +z, on the axis of the round building, and makes
// its triangular ends the top and the bottom.
Model Slice() { return Gable(Vec3(1), Tinted()).Turned(90, 0, 0); }

Model DomeSlice() {
  Model model;
  // A point on a quarter circle around the axis, where both width and distance from the axis
  // shrink with the cosine. At 0 degrees it is (±0.5, -0.5, -0.5), at 60 it is (±0.25, 0.37, 0),
  // and at 90 the sides meet on the axis at the top.
  const auto edge = [](float degrees, float side) {
    const float reach = std::cos(glm::radians(degrees));
    return Vec3(side * reach / 2, std::sin(glm::radians(degrees)) - 0.5f, 0.5f - reach);
  };
  for (const float low : {0.f, 30.f}) {
    model.AddFace({edge(low, -1), edge(low + 30, -1), edge(low + 30, 1), edge(low, 1)}, Tinted());
  }
  model.AddFace({edge(60, -1), edge(90, 0), edge(60, 1)}, Tinted());
  const Vec3 foot{0, -0.5f, 0.5f};
  model.AddFace({foot, edge(0, -1), edge(0, 1)}, Tinted());
  Model flank;
  // These five corners lie in one plane through the axis, since x stays half the distance from it.
  flank.AddFace({foot, edge(0, 1), edge(30, 1), edge(60, 1), edge(90, 0)}, Tinted(0.9f));
  return model + flank.Paired();
}

Model Sail() {
  // The spar takes x from -0.5 to -0.3. The slats are 0.24 high and 0.27 apart, which leaves slits
  // of 0.03, and the last one ends at the cube's top.
  return Box({0.2f, 1, 1}, kWood).At(-0.4f, 0, 0) +
         Box({0.8f, 0.24f, 0.5f}, Tinted()).At(0.1f, -0.16f, 0).Repeated(3, {0, 0.27f, 0});
}

Model Build(PieceShape shape) {
  using enum PieceShape;
  switch (shape) {
    case Block:
      return Cube();
    case Window:
      return Cube() + Pane();
    case CornerWindow:
      // The second pane goes to the side at -x, the other outer face of a block at a wall's left
      // end.
      return Cube() + Pane() + Pane().Turned(0, 90, 0);
    case Glazing: {
      const Model band = Patch({-0.44f, -0.3f}, {0.44f, 0.36f}, Mix(kGlass, kGleam, 0.45f), 1);
      return Cube() + band + band.Turned(0, 90, 0);
    }
    case Door:
      return Cube() + Doorway();
    case BarnDoor:
      // Qualified, because `using enum` makes the bare name the enumerator in here.
      return town::BarnDoor();
    case Clock:
      return Cube() + ClockFace().Around(4);
    case Battlement:
      // The merlon covers z from -0.5 to 0.06, flush with the outside.
      return Box({1, 0.5f, 1}, Tinted()).At(0, -0.25f, 0) +
             Box({0.56f, 0.5f, 0.56f}, Tinted()).At(0, 0.25f, -0.22f);
    case Arch:
      return town::Arch();
    case Shingle:
      // The strips lie at 0.6, a tenth above the cube's top.
      return Cube() + Tile({1, 0.1f}, Tinted(0.84f)).At(0, 0.6f, -0.2f).Repeated(2, {0, 0, 0.5f});
    case Slope:
      return town::Slope(Tinted());
    case Hip:
      // With the point over the corner at +x and +z, only the front and the left side slope; the
      // other two stand upright.
      return Peak({{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}}, Vec3(0.5f));
    case Spire:
      return Pyramid(Vec3(1), Tinted());
    case Awning:
      return town::Slope(Tinted()).Scaled({0.5f, 1, 1}).At(-0.25f, 0, 0) +
             town::Slope(kFrame).Scaled({0.5f, 1, 1}).At(0.25f, 0, 0);
    case Slice:
      return town::Slice();
    case WindowSlice:
      return town::Slice() + Pane().Scaled({0.85f, 1, 1});
    case DoorSlice:
      return town::Slice() + Doorway();
    case ConeSlice:
      // The point is above the axis, so the slices of a round roof all meet there.
      return Peak({{-0.5f, -0.5f}, {0, 0.5f}, {0.5f, -0.5f}}, {0, 0.5f, 0.5f});
    case DomeSlice:
      return town::DomeSlice();
    case Drum:
      return Cylinder(0.5f, 1, Tinted(), 8);
    case Column:
      return Lathe({{0.38f, -0.5f}, {0.33f, 0.42f}}, Tinted(), 8) +
             Box({1, 0.1f, 1}, Tinted()).At(0, 0.45f, 0);
    case Cone:
      return content::Cone(0.5f, 1, Tinted(), 8);
    case Onion:
      return Lathe({{0, -0.5f}, {0.36f, -0.5f}, {0.5f, -0.28f}, {0.44f, -0.04f}, {0.13f, 0.22f}, {0, 0.5f}},
                   Tinted(), 10);
    case Lantern:
      return Cylinder(0.44f, 1, kLight, 8) + Box({0.08f, 1, 0.08f}, Tinted()).At(0, 0, 0.43f).Around(6);
    case Sail:
      return town::Sail();
    case Flag:
      // The pole is deeper than wide to suit the size in Mason::Pennant, which makes it 0.12 by
      // 0.125.
      return Box({0.1f, 1, 0.5f}, kFrame) + Prism({{0.05f, 0}, {0.05f, 0.5f}, {0.9f, 0.25f}}, 0.3f, Tinted());
  }
  // Reached only by a value that is no shape. Without a default in the switch, a compiler can warn
  // of a shape that has no case.
  return {};
}

}  // namespace

bool FillsItsCube(PieceShape shape) {
  using enum PieceShape;
  // Each of these starts from Cube() in Build and adds only flat details. A new shape counts as
  // not filling its cube until it is listed.
  switch (shape) {
    case Block:
    case Window:
    case CornerWindow:
    case Glazing:
    case Door:
    case BarnDoor:
    case Clock:
    case Shingle:
      return true;
    default:
      return false;
  }
}

engine::MeshPtr PieceMesh(PieceShape shape) {
  // The name is what tells the shared meshes apart, so it has to differ for every shape. The
  // lambda holds its own copy of the shape.
  return SharedMesh("Piece" + engine::EnumName(shape), [shape] { return Build(shape); });
}

}  // namespace content::town
