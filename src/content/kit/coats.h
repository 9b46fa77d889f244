#pragma once

#include "engine/render/material.h"

/// Materials that cover a model in one colour, whatever it was painted with.
namespace content::coats {

engine::MaterialPtr Gold();

/// For the moment of a hit.
engine::MaterialPtr Flash();

}  // namespace content::coats
