/*
 * Gathers random values under one namespace by forwarding to the colour and vector helpers; the
 * quaternion is built from a random rotation.
 */
#pragma once

#include "extension/color_ext.h"
#include "extension/vector_ext.h"

namespace BroventGames::RandomExt {

inline engine::Color GetRandomColor() { return ColorExt::MyColors::GetRandomColor(); }
inline engine::Vec3 GetRandomRotation() { return VectorExt::RandomRotation(); }
inline engine::Quat GetRandomQuaternion() { return engine::Euler(GetRandomRotation()); }

}  // namespace BroventGames::RandomExt
