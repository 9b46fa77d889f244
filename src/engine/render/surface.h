#pragma once

#include "engine/render/material.h"

namespace engine::render {

/// A material's values for one renderer in one frame.
struct Surface {
  const Material* material;
  Color color;
  Color emission;
  float smoothness;
  float metallic;
};

}  // namespace engine::render
