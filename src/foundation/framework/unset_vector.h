#pragma once

#include "engine/math/vector.h"

/// Callers of the pools pass the zero vector for "leave it as it is".
inline bool IsUnset(engine::Vec3 vector) { return engine::SqrLength(vector) < 9.9999994e-11f; }
