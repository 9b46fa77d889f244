#pragma once

#include "engine/math/color.h"

/// The interface's colours.
namespace content::palette {

inline constexpr auto kConfirm = engine::Color::Hex(0x62CE3A);
inline constexpr auto kAdvertisement = engine::Color::Hex(0x3AA5FF);
inline constexpr auto kGems = engine::Color::Hex(0xB15CF5);
inline constexpr auto kUnavailable = engine::Color::Hex(0xA9ADB8);
inline constexpr auto kRed = engine::Color::Hex(0xF5524A);
inline constexpr auto kOrange = engine::Color::Hex(0xFF9A2E);
inline constexpr auto kYellow = engine::Color::Hex(0xFFD23A);
inline constexpr auto kTeal = engine::Color::Hex(0x2CC9B4);
inline constexpr auto kPink = engine::Color::Hex(0xFF6FA8);

inline constexpr auto kInk = engine::Color::Hex(0x5A3A2A);    ///< Text on a cream card.
inline constexpr auto kWell = engine::Color::Hex(0xEBD3A6);   ///< A hollow in a cream card.
inline constexpr auto kDone = engine::Color::Hex(0xD2F2BE);   ///< The tile of something that is done.
inline constexpr auto kNight = engine::Color::Hex(0x2B2140);  ///< Outlines, troughs and plates.
inline constexpr auto kDimmer = engine::Color::Hex(0x150E26, 0.68f);

}  // namespace content::palette
