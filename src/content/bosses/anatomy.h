#pragma once

#include <vector>

#include "content/kit/model.h"

/// What creatures are made of. Each shape is made in its place; a pair is given by its right half.
namespace content::bosses {

inline constexpr Color kInk = Color::Hex(0x241B33);
inline constexpr Color kIvory = Color::Hex(0xFFF6DF);
inline constexpr Color kWood = Color::Hex(0x8A5530);
inline constexpr Color kBrass = Color::Hex(0xFFC933);
inline constexpr Color kScarlet = Color::Hex(0xF03A32);
inline constexpr Color kFire = Color::Hex(0xFF8A1C);
inline constexpr Color kFireCore = Color::Hex(0xFFE34D);

Model Blob(Vec3 at, Vec3 radii, Color color, int sides = 8);
Model Ball(Vec3 at, float radius, Color color, int sides = 6);

/// A blob with few, flat faces.
Model Rock(Vec3 at, Vec3 radii, Color color);

Model Spike(Vec3 base, Vec3 tip, float radius, Color color, int sides = 5);

/// Pointed at both ends, and widest nearer the tip.
Model Crystal(Vec3 base, Vec3 tip, float radius, Color color);

/// A tube through the joints, whose radius runs from `first` to `last`: with a `last` of 0, a horn.
Model Limb(const std::vector<Vec3>& joints, float first, float last, Color color, int sides = 6);

/// A drop of fire about `at`, with tongues around it.
Model Flame(Vec3 at, float radius);

/// An eyeball that looks ahead and a little up, to where the player is.
Model Eye(Vec3 at, float radius, Color white = engine::kWhite);

/// Two eyeballs under frowning brows.
Model AngryEyes(Vec3 at, float radius, Color brow = kInk, Color white = engine::kWhite);

/// Two slanted slits of light.
Model GlaringEyes(Vec3 at, float width, Color color);

/// A row of teeth across the middle line. They hang down, or stand up for a negative `length`.
Model Teeth(Vec3 at, int count, float width, float length);

}  // namespace content::bosses
