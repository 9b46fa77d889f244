#pragma once

#include "content/rooms/room_design.h"

/// The colours and parts that the rooms share. Unless a part says otherwise, it stands on y = 0.
namespace content::rooms {

inline constexpr Color kOak = Color::Hex(0xE2A662);
inline constexpr Color kWalnut = Color::Hex(0x96583A);
inline constexpr Color kCream = Color::Hex(0xFFF3DC);
inline constexpr Color kSnow = Color::Hex(0xF7FAFF);
inline constexpr Color kSteel = Color::Hex(0xB4C0D0);
inline constexpr Color kSlate = Color::Hex(0x6C7590);
inline constexpr Color kCoal = Color::Hex(0x35334A);
inline constexpr Color kBrass = Color::Hex(0xFFC533);
inline constexpr Color kLemon = Color::Hex(0xFFE866);
inline constexpr Color kAmber = Color::Hex(0xFF9A2E);
inline constexpr Color kClay = Color::Hex(0xDD7348);
inline constexpr Color kCherry = Color::Hex(0xEE4B47);
inline constexpr Color kRose = Color::Hex(0xFF8FB8);
inline constexpr Color kPlum = Color::Hex(0x9A5BE0);
inline constexpr Color kCobalt = Color::Hex(0x3E82F0);
inline constexpr Color kSky = Color::Hex(0x9BE0FF);
inline constexpr Color kMint = Color::Hex(0x3ED1B8);
inline constexpr Color kLeaf = Color::Hex(0x5CC744);
inline constexpr Color kPine = Color::Hex(0x2E9A52);

/// The next of a row of bright colours, for books, toys and flowers.
Color Motley(int index);

// Plain shapes.

Model Block(Vec3 size, Color color, float bevel = 0.07f);
Model Slab(Vec3 size, Color color);  ///< With sharp edges.
Model Post(float radius, float height, Color color, int sides = 12);
Model Pot(float bottomRadius, float topRadius, float height, Color color);
Model Spike(float radius, float height, Color color);
Model Blob(Vec3 radii, Color color);  ///< Centred.

// Centred and facing -z, to be laid on the front of something.

Model Plate(float width, float height, Color color);
Model Disc(float radius, Color color, float depth = 0.08f);
Model Hoop(float radius, float thickness, Color color);
Model FivePointStar(float radius, Color color);
Model Framed(Vec2 size, Color frame, Color inside);  ///< Lay its picture at z = -0.1.
Model Window(Vec2 size, Color frame, Color outside);
Model Porthole(float radius, Color frame, Color outside);

// Furniture.

Model Table(Vec3 size, Color top, Color legs);
Model Stool(float height, Color seat, Color legs);
Model Sofa(float width, Color color, Color cushions);
Model Cupboard(Vec3 size, int doors, Color color, Color top);
Model Bookcase(float width, int shelves, Color wood);
Model RoundRug(float radius, Color color, Color ring);
Model Barrel(Color wood);  ///< 1.4 high.

// Small things.

Model Books(int count, int firstColor);  ///< Upright along x, 0.26 apart.
Model Fronds(float length, Color color);
Model PottedPalm(Color pot);
Model Flower(float height, Color color);
Model Flame(float height);
Model Candle(float height);
Model Bottle(Color color);
Model Eyes(float apart, float radius);
Model Cat(Color fur);

// The room itself.

Model Planks(Color color);
Model Chequers(Color light, Color dark, int across);

/// Both walls with their skirting and coping, and the base below the floor.
Model Walls(Color color, Color trim);

/// Hang a centred model with its middle at that height.
Model OnBackWall(const Model& model, float x, float y);
Model OnLeftWall(const Model& model, float z, float y);

/// A pattern as wide as a wall, on both.
Model OnBothWalls(const Model& model, float y);

}  // namespace content::rooms
