/*
 * Makes the faceted body parts from which bosses are put together. Most start as a profile turned
 * about the y axis at the origin, in unit size, and are then scaled, turned and moved, in that
 * order of need. Parts that run between two points go through Aimed instead, and those that come
 * in twos are modelled for one side and doubled by Paired.
 */
#include "content/bosses/anatomy.h"

#include <cmath>

namespace content::bosses {
namespace {

/// Lays a shape that stands on the origin so that it points from one place to another.
Model Aimed(const Model& upright, Vec3 from, Vec3 to) {
  // The look rotation points the z axis at the target, but the shape stands along y, so a quarter
  // turn about x has to come first. The two places must differ, or there is no direction to aim
  // in.
  const Vec3 aim = engine::EulerAngles(engine::LookRotation(to - from));
  return upright.Turned(90, 0, 0).Turned(aim.x, aim.y, aim.z).At(from);
}

}  // namespace

Model Blob(Vec3 at, Vec3 radii, Color color, int sides) {
  return Sphere(1, color, sides).Scaled(radii).At(at);
}

Model Ball(Vec3 at, float radius, Color color, int sides) { return Blob(at, Vec3(radius), color, sides); }

Model Rock(Vec3 at, Vec3 radii, Color color) {
  // The profile reaches 1.1 sideways and 1.05 up, so a rock may stick out a little beyond the
  // radii it is given.
  const Model lump = Lathe({{0, -1}, {0.7f, -0.85f}, {1.1f, 0.05f}, {0.75f, 0.85f}, {0, 1.05f}}, color, 6);
  return lump.Turned(6, 30, 8).Scaled(radii).At(at).Faceted();
}

Model Spike(Vec3 base, Vec3 tip, float radius, Color color, int sides) {
  // The tip has radius 0 and therefore no cap, so the spike ends exactly there. At the base the
  // limb's cap reaches back by 0.8 of the radius, which sinks it into whatever it grows from.
  return Limb({base, tip}, radius, 0, color, sides);
}

Model Crystal(Vec3 base, Vec3 tip, float radius, Color color) {
  const float length = glm::distance(base, tip);
  return Aimed(Lathe({{0, 0}, {radius * 0.8f, length * 0.15f}, {radius, length * 0.62f}, {0, length}}, color,
                     5),
               base, tip)
      .Faceted();
}

// Neighbouring joints must differ, as each pair is aimed from one to the other. Fewer than two
// joints give an empty model.
Model Limb(const std::vector<Vec3>& joints, float first, float last, Color color, int sides) {
  const auto radiusAt = [&](std::size_t joint) {
    // The radius changes evenly by joint, not by distance: three joints from 1 to 0.4 get 1, 0.7
    // and 0.4.
    return std::lerp(first, last, static_cast<float>(joint) / static_cast<float>(joints.size() - 1));
  };
  Model limb;
  for (std::size_t i = 0; i + 1 < joints.size(); ++i) {
    const float length = glm::distance(joints[i], joints[i + 1]);
    const float from = radiusAt(i);
    const float to = radiusAt(i + 1);
    // The pointed caps fill the gaps at the bends.
    const Model bone =
        Lathe({{0, -0.8f * from}, {from, 0}, {to, length}, {0, length + 0.8f * to}}, color, sides);
    limb += Aimed(bone, joints[i], joints[i + 1]);
  }
  return limb;
}

Model Flame(Vec3 at, float radius) {
  const auto drop = [](Color color, int sides) {
    return Lathe({{0, -1}, {0.8f, -0.65f}, {1, 0.05f}, {0.6f, 0.9f}, {0, 2}}, color, sides);
  };
  const Model tongue = Spike({0.55f, 0.1f, -0.25f}, {1.05f, 1.55f, -0.45f}, 0.48f, kFire).Paired();
  return (drop(kFireCore, 7) + tongue + Spike({0, 0.1f, -0.5f}, {0, 2.1f, -1}, 0.6f, kScarlet))
      .Scaled(radius)
      .At(at);
}

Model Eye(Vec3 at, float radius, Color white) {
  // The pupil's rim starts inside the white, about 0.95 from the centre, so no gap shows around
  // it. Turning it by 68 degrees instead of 90 leaves the gaze 22 degrees above level.
  const Model pupil = Lathe({{0.52f, 0.8f}, {0.45f, 0.98f}, {0, 1.06f}}, kInk, 6).Turned(68, 0, 0);
  return (Sphere(1, white, 7) + pupil).Scaled(radius).At(at);
}

Model AngryEyes(Vec3 at, float radius, Color brow, Color white) {
  // The tilt lowers the inner end of the brow for an eye at positive x, which is the side to pass.
  const Model frown = Box({2.3f, 0.5f, 0.8f}, brow).Turned(0, 0, 22).At(0, 1, 0.05f).Scaled(radius).At(at);
  return (Eye(at, radius, white) + frown).Paired();
}

Model GlaringEyes(Vec3 at, float width, Color color) {
  const Model slit = Prism({{-0.5f, -0.25f}, {0.3f, -0.35f}, {0.55f, 0.42f}, {-0.5f, 0.05f}}, 0.5f, color);
  return slit.Turned(-25, 12, 0).Scaled(width).At(at).Paired();
}

Model Teeth(Vec3 at, int count, float width, float length) {
  // Four teeth over a width of 2 are 0.5 apart and stand at -0.75, -0.25, 0.25 and 0.75 from the
  // middle. Each has a radius of 0.3, so neighbours overlap at the gum. The count must be at least
  // 1, since the width is divided by it.
  const float step = width / static_cast<float>(count);
  const Vec3 first = at - Vec3((width - step) / 2, 0, 0);
  return Spike(first, first + Vec3(0, -length, 0.05f), step * 0.6f, kIvory, 4).Repeated(count, {step, 0, 0});
}

}  // namespace content::bosses
